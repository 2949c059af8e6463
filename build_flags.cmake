# What the builds that ship or are timed are compiled with: hardened as a
# distribution hardens every package, and free of the folder they were built
# in, so that two builds of one commit give the same bytes.
#
# The packager has the last word. The hardening comes from dpkg-buildflags
# where it is installed, with the packager's DEB_BUILD_OPTIONS and
# DEB_BUILD_MAINT_OPTIONS (hardening=+all is added before their own hardening
# choices, so that those win) and their DEB_*FLAGS_* settings. Their own
# CXXFLAGS and LDFLAGS stand after it. The build type gives the optimisation
# only when the packager gives none (an -O in CXXFLAGS, or noopt).

set(ZELK_HARDENED_BUILD_TYPES Release RelWithDebInfo)
if(ZELK_SANITIZE OR ZELK_FUZZ OR NOT CMAKE_BUILD_TYPE IN_LIST ZELK_HARDENED_BUILD_TYPES)
    return()
endif()

# The packager's hardening choices with +all before them: "hardening=-fortify"
# means every feature but fortify.
set(maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
string(REGEX MATCH "(^|[ \t,])hardening=([^ \t]*)" packager_hardening "${maint_options}")
set(packager_hardening "${CMAKE_MATCH_2}")
if(packager_hardening STREQUAL "")
    string(STRIP "${maint_options} hardening=+all" maint_options)
else()
    string(REGEX REPLACE "(^|[ \t,])hardening=" "\\1hardening=+all," maint_options
                         "${maint_options}")
endif()

# Whether the packager turned a hardening feature off, by name or with -all.
function(zelk_hardening_wanted feature result)
    set(wanted ON)
    string(REPLACE "," ";" choices "+all,${packager_hardening}")
    foreach(choice IN LISTS choices)
        if(choice STREQUAL "-all" OR choice STREQUAL "-${feature}")
            set(wanted OFF)
        elseif(choice STREQUAL "+all" OR choice STREQUAL "+${feature}")
            set(wanted ON)
        endif()
    endforeach()
    set(${result} ${wanted} PARENT_SCOPE)
endfunction()

# The same set where dpkg-buildflags is missing.
set(hardening_cppflags -D_FORTIFY_SOURCE=2)
set(hardening_cxxflags -fstack-protector-strong -Wformat -Werror=format-security)
set(hardening_ldflags -Wl,-z,relro -Wl,-z,now)

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
    foreach(kind IN ITEMS cppflags cxxflags ldflags)
        string(TOUPPER ${kind} name)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${maint_options}"
                    ${DPKG_BUILDFLAGS} --get ${name}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags
            OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        set(hardening_${kind} ${flags})
    endforeach()
endif()

# The optimisation: the packager's, from noopt or their CXXFLAGS, else the
# build type's. dpkg-buildflags' own -O2 and -g give way to the build type.
if(NOT "$ENV{DEB_BUILD_OPTIONS}" MATCHES "(^|[ \t,])noopt($|[ \t,])")
    list(FILTER hardening_cxxflags EXCLUDE REGEX "^-O")
endif()
list(REMOVE_ITEM hardening_cxxflags -g)
string(TOUPPER ${CMAKE_BUILD_TYPE} build_type)
if("${hardening_cxxflags};${CMAKE_CXX_FLAGS}" MATCHES "(^|[ ;])-O")
    string(REGEX REPLACE "(^| )-O[^ ]*" "" CMAKE_CXX_FLAGS_${build_type}
                         "${CMAKE_CXX_FLAGS_${build_type}}")
endif()

# Newer releases of dpkg-buildflags give these too, as the stackclash and
# branch features; the compiler here has them.
zelk_hardening_wanted(stackclash stackclash_wanted)
zelk_hardening_wanted(branch branch_wanted)
if(stackclash_wanted AND NOT -fstack-clash-protection IN_LIST hardening_cxxflags)
    list(APPEND hardening_cxxflags -fstack-clash-protection)
endif()
if(branch_wanted AND NOT -fcf-protection IN_LIST hardening_cxxflags)
    list(APPEND hardening_cxxflags -fcf-protection)
endif()
# The program is marked for control-flow protection only when every object
# linked into it is: the linker's own rule. This release's C start files are
# not, so its programs carry no mark; a release whose start files carry it
# marks the program by itself.

# Every path the compiler records (assertions, debug information) relative to
# the source and build folders, wherever these are.
list(APPEND hardening_cxxflags
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
list(REMOVE_DUPLICATES hardening_cxxflags)

list(JOIN hardening_cppflags " " cppflags)
list(JOIN hardening_cxxflags " " cxxflags)
list(JOIN hardening_ldflags " " ldflags)
set(CMAKE_CXX_FLAGS "${cppflags} ${cxxflags} ${CMAKE_CXX_FLAGS}")
foreach(kind IN ITEMS EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS "${ldflags} ${CMAKE_${kind}_LINKER_FLAGS}")
endforeach()
# Position-independent executables, as the compiler here makes by default.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
