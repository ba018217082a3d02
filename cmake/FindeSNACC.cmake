# Finds the C++ runtime of eSNACC and defines the target eSNACC::runtime.
find_path(eSNACC_INCLUDE_DIR asn-listset.h PATH_SUFFIXES cxx-lib/inc)
find_library(eSNACC_LIBRARY cxxasn1)
mark_as_advanced(eSNACC_INCLUDE_DIR eSNACC_LIBRARY)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(eSNACC
  REQUIRED_VARS eSNACC_LIBRARY eSNACC_INCLUDE_DIR
  REASON_FAILURE_MESSAGE "On Debian, install libesnacc-dev.")

if(eSNACC_FOUND AND NOT TARGET eSNACC::runtime)
  add_library(eSNACC::runtime UNKNOWN IMPORTED)
  set_target_properties(eSNACC::runtime PROPERTIES
    IMPORTED_LOCATION "${eSNACC_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${eSNACC_INCLUDE_DIR}")
endif()
