# Google Benchmark for corptravel-bench, built here without assertions.
#
# Debian's libbenchmark is compiled without NDEBUG, so every run of a program
# linked to it starts with "Library was built as DEBUG" and its timings carry
# the library's checks. The source built here is Debian's own tarball of the
# same release, pinned by its hash; without a network (or with the option off)
# the benches link the system library instead and say so.
include_guard(GLOBAL)
include(FetchContent)

option(CORPTRAVEL_RELEASE_BENCHMARK "Build Google Benchmark from its pinned source for the benches" ON)

set(CORPTRAVEL_GBENCH_URL "http://deb.debian.org/debian/pool/main/b/benchmark/benchmark_1.7.1.orig.tar.gz")
# The hash is the one Debian's signed source description gives, so a plain
# HTTP mirror is enough: nothing else gets extracted, let alone built.
set(CORPTRAVEL_GBENCH_SHA256 6430e4092653380d9dc4ccb45a1e2dc9259d581f4866dc0759713126056bc1d7)

# Leaves the verified tarball's path in `out`, or an empty string. The tarball
# stays in the build tree, so a configure after the first does not fetch again.
function(_corptravel_gbench_tarball out)
  set(dir ${FETCHCONTENT_BASE_DIR}/downloads)
  get_filename_component(name ${CORPTRAVEL_GBENCH_URL} NAME)
  set(tarball ${dir}/${name})
  if(EXISTS ${tarball})
    file(SHA256 ${tarball} have)
    if(NOT have STREQUAL CORPTRAVEL_GBENCH_SHA256)
      file(REMOVE ${tarball})
    endif()
  endif()
  if(NOT EXISTS ${tarball})
    message(STATUS "Google Benchmark: fetching ${CORPTRAVEL_GBENCH_URL}")
    # Offline, the name look-up fails at once; a stalled mirror must not hold
    # up every configure either.
    file(DOWNLOAD ${CORPTRAVEL_GBENCH_URL} ${tarball}.part STATUS status INACTIVITY_TIMEOUT 20 TIMEOUT 120)
    list(GET status 0 code)
    if(code EQUAL 0)
      file(SHA256 ${tarball}.part have)
      if(have STREQUAL CORPTRAVEL_GBENCH_SHA256)
        file(RENAME ${tarball}.part ${tarball})
      else()
        message(WARNING "Google Benchmark: ${name} does not have the expected SHA-256 (got ${have}); not using it")
      endif()
    else()
      list(GET status 1 reason)
      message(STATUS "Google Benchmark: could not fetch ${name}: ${reason}")
    endif()
    file(REMOVE ${tarball}.part)
  endif()
  if(EXISTS ${tarball})
    set(${out} ${tarball} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# Makes `benchmark::benchmark` available to every directory after this one.
function(corptravel_google_benchmark)
  set(tarball "")
  if(CORPTRAVEL_RELEASE_BENCHMARK)
    _corptravel_gbench_tarball(tarball)
  endif()

  if(NOT tarball)
    find_package(benchmark REQUIRED)
    if(CORPTRAVEL_RELEASE_BENCHMARK)
      message(WARNING "Google Benchmark: using the system library, built as DEBUG; "
                      "corptravel-bench will warn that its timings may be affected")
    else()
      message(STATUS "Google Benchmark: using the system library (built as DEBUG)")
    endif()
    return()
  endif()

  FetchContent_Declare(benchmark URL ${tarball} URL_HASH SHA256=${CORPTRAVEL_GBENCH_SHA256} DOWNLOAD_EXTRACT_TIMESTAMP TRUE)
  # Only the library: its own tests, install rules and counters stay out.
  set(BENCHMARK_ENABLE_TESTING OFF)
  set(BENCHMARK_ENABLE_GTEST_TESTS OFF)
  set(BENCHMARK_ENABLE_INSTALL OFF)
  set(BENCHMARK_ENABLE_WERROR OFF)
  set(BENCHMARK_ENABLE_LIBPFM OFF)
  set(BENCHMARK_ENABLE_ASSEMBLY_TESTS OFF)
  # Its configure asks git for a version; the sources sit inside this
  # repository's build tree, and git would answer (and refresh the index) for
  # this repository instead.
  set(saved_ceiling "$ENV{GIT_CEILING_DIRECTORIES}")
  set(ENV{GIT_CEILING_DIRECTORIES} ${FETCHCONTENT_BASE_DIR})
  FetchContent_MakeAvailable(benchmark)
  set(ENV{GIT_CEILING_DIRECTORIES} "${saved_ceiling}")

  foreach(target benchmark benchmark_main)
    # Code that is not ours builds with its own warnings, never stopped by ours.
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(options)
      list(REMOVE_ITEM options -Werror)
      set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS ${options})
    endif()
    # Whatever the build type, the timing library runs optimised and without
    # its debug checks.
    target_compile_definitions(${target} PRIVATE NDEBUG)
    target_compile_options(${target} PRIVATE -O2)
  endforeach()
  message(STATUS "Google Benchmark: release build of ${tarball}")
endfunction()
