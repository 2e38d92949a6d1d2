# Settings of the build. Each is compiled into build_settings.h and can be
# overridden when the app starts with --set NAME=VALUE.
set(CT_SERVICE "https://travel.corptravel.example" CACHE STRING "Base address of the travel service")
set(CT_PROBE_HOST "www.corptravel.example" CACHE STRING "Host whose reachability marks the network up (host or host:port)")
set(CT_STORE_ID "1052113866" CACHE STRING "Store identifier of the app")
set(CT_STORE_ID2 "1052113866" CACHE STRING "Second store identifier of the app")
set(CT_STORE_LOOKUP "https://store.corptravel.example/lookup" CACHE STRING "Store look-up address up to and including /lookup")
set(CT_STORE_PAGE "https://store.corptravel.example/app/id1052113866" CACHE STRING "Store page of the app")
set(CT_CRASH_REPORTER_ID "corptravel-crash" CACHE STRING "Crash reporter application identifier")
set(CT_SPECIAL_CUSTOMERS "0061=hotel,title1;63099=title1;63097=title2;63103=title3,aboveEightyReason,travelAuthorisationNo;63045=notitle,keyCustomer" CACHE STRING "Special customer numbers with their roles (number=role,role;...)")
set(CT_TITLE_GROUP1 "企业差旅" CACHE STRING "Display title of home title group 1")
set(CT_TITLE_GROUP2 "集团商旅" CACHE STRING "Display title of home title group 2")
set(CT_TITLE_GROUP3 "商务出行" CACHE STRING "Display title of home title group 3")
set(CT_APP_NAME "商旅通" CACHE STRING "Display name of the app")
set(CT_TIPS_FOLDER "/m/tipshelp/" CACHE STRING "Folder of the travel-tips pages on the service")
set(CT_FIXED_PLACE "" CACHE STRING "A fixed position and its place for machines without location services (latitude,longitude,city,district)")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
