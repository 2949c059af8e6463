# Sourced by the package tests: installs the build tree, stripped, into a
# staging folder under the package's prefix. cmake --install never builds, so
# the tests running beside this one keep their programs.
# usage: stage_install BUILD_DIR STAGE_DIR
stage_install() {
    local prefix
    prefix="$(sed -n 's/^set(CPACK_PACKAGING_INSTALL_PREFIX "\(.*\)")$/\1/p' "$1/CPackConfig.cmake")"
    DESTDIR="$2" cmake --install "$1" --prefix "$prefix" --strip >/dev/null
    staged_prefix="$2$prefix"
}
