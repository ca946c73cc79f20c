# Data files installed beside the library.
configure_file("${CMAKE_SOURCE_DIR}/assets/voc/Void of Course.orvia" "${DIST_DIR}/Void of Course.orvia" COPYONLY)
