# What the builds that ship or are timed are compiled with: hardened as a
# distribution hardens every package, and free of the folder they were built
# in, so that two builds of one commit give the same bytes.
#
# The hardening comes from dpkg-buildflags where it is installed, so that the
# distribution's choice and a packager's DEB_*FLAGS_* settings apply; a
# packager's own CXXFLAGS and LDFLAGS stand after it and so win. The build
# type keeps its say over optimisation and debug information.

set(ZELK_HARDENED_BUILD_TYPES Release RelWithDebInfo)
if(ZELK_SANITIZE OR ZELK_FUZZ OR NOT CMAKE_BUILD_TYPE IN_LIST ZELK_HARDENED_BUILD_TYPES)
    return()
endif()

# The same set where dpkg-buildflags is missing.
set(hardening_cppflags -D_FORTIFY_SOURCE=2)
set(hardening_cxxflags -fstack-protector-strong -Wformat -Werror=format-security)
set(hardening_ldflags -Wl,-z,relro -Wl,-z,now)

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
    foreach(kind IN ITEMS cppflags cxxflags ldflags)
        string(TOUPPER ${kind} name)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${DPKG_BUILDFLAGS} --get ${name}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags
            OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(REMOVE_ITEM flags -g -O2)
        set(hardening_${kind} ${flags})
    endforeach()
endif()

# Newer releases of dpkg-buildflags give these too; the compiler here has them.
foreach(flag IN ITEMS -fstack-clash-protection -fcf-protection)
    if(NOT flag IN_LIST hardening_cxxflags)
        list(APPEND hardening_cxxflags ${flag})
    endif()
endforeach()

# The C start files of this release carry no control-flow marking, and the
# linker drops a program's marking when any part lacks it. Every object of ours
# is built for it, so the program is marked at link, as newer releases are.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,ibt,-z,shstk" ZELK_LINKER_MARKS_CET)
if(ZELK_LINKER_MARKS_CET)
    list(APPEND hardening_ldflags -Wl,-z,ibt,-z,shstk)
endif()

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
