# Settings of the build. Each is compiled into build_settings.h and can be
# overridden when the app starts with --set NAME=VALUE.

# A cached setting whose default follows this file: a build tree that still
# holds the previous default takes the new one; a value given with -D stays.
function(ct_setting name default doc)
    set(value "${default}")
    if(DEFINED CACHE{${name}})
        get_property(type CACHE ${name} PROPERTY TYPE)
        if(type STREQUAL "UNINITIALIZED" OR (DEFINED CACHE{${name}_DEFAULT}
                                              AND NOT "${${name}}" STREQUAL "${${name}_DEFAULT}"))
            set(value "${${name}}")
        endif()
    endif()
    set(${name} "${value}" CACHE STRING "${doc}" FORCE)
    set(${name}_DEFAULT "${default}" CACHE INTERNAL "")
endfunction()

ct_setting(CT_SERVICE "https://travel.corptravel.example" "Base address of the travel service")
ct_setting(CT_PROBE_HOST "www.corptravel.example" "Host whose reachability marks the network up (host or host:port)")
ct_setting(CT_STORE_ID "1052113866" "Store identifier of the app")
ct_setting(CT_STORE_ID2 "1052113866" "Second store identifier of the app")
ct_setting(CT_STORE_LOOKUP "https://store.corptravel.example/lookup" "Store look-up address up to and including /lookup")
ct_setting(CT_STORE_PAGE "https://store.corptravel.example/app/id1052113866" "Store page of the app")
ct_setting(CT_CRASH_REPORTER_ID "corptravel-crash" "Crash reporter application identifier")
ct_setting(CT_SPECIAL_CUSTOMERS "0061=hotel,title1;63099=title1;63097=title2;63103=title3,aboveEightyReason,travelAuthorisationNo;63045=notitle,keyCustomer" "Special customer numbers with their roles (number=role,role;...)")
ct_setting(CT_TITLE_GROUP1 "企业差旅" "Display title of home title group 1")
ct_setting(CT_TITLE_GROUP2 "集团商旅" "Display title of home title group 2")
ct_setting(CT_TITLE_GROUP3 "商务出行" "Display title of home title group 3")
ct_setting(CT_APP_NAME "商旅通" "Display name of the app")
ct_setting(CT_TIPS_FOLDER "/m/tipshelp/" "Folder of the travel-tips pages on the service")
ct_setting(CT_FIXED_PLACE "" "A fixed position and its place for machines without location services (latitude,longitude,city,district)")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
