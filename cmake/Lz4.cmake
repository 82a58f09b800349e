# LZ4, linked statically into whatever reads or writes baked pictures. The reader calls functions of lz4frame.h that
# are stable only within one version of LZ4 (its error codes, and a context that takes its memory through `new`, which
# came with 1.9.4), so they must be those of the version that the program was built against.
pkg_check_modules(Lz4 REQUIRED liblz4>=1.9.4)
find_library(TUCKAWAY_LZ4_ARCHIVE NAMES liblz4.a HINTS ${Lz4_LIBDIR})
if(NOT TUCKAWAY_LZ4_ARCHIVE)
    message(FATAL_ERROR "LZ4's static library, liblz4.a, is missing. On Debian it comes with liblz4-dev.")
endif()

add_library(LZ4::Static STATIC IMPORTED)
set_target_properties(LZ4::Static PROPERTIES
    IMPORTED_LOCATION ${TUCKAWAY_LZ4_ARCHIVE}
    INTERFACE_INCLUDE_DIRECTORIES "${Lz4_INCLUDE_DIRS}"
    # Exported, the program's copy would answer the calls of a library that brings the shared LZ4 along, as SDL does
    # through libsystemd.
    INTERFACE_LINK_OPTIONS "LINKER:--exclude-libs,liblz4.a")
