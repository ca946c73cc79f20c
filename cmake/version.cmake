# One version for the three deliverables; each carries it in its version resource.
set(KEV_VERSION 1.0.0.1)
set(KEV_PRODUCT_VERSION "1.00")

# kev_add_version(target "description" file-name VFT_APP|VFT_DLL)
function(kev_add_version target desc file type)
  set(KEV_VER_DESC "${desc}")
  set(KEV_VER_FILE "${file}")
  get_filename_component(KEV_VER_NAME "${file}" NAME_WE)
  set(KEV_VER_TYPE "${type}")
  set(KEV_VER_DOTS "${KEV_VERSION}")
  string(REPLACE "." "," KEV_VER_COMMAS "${KEV_VERSION}")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/version.rc.in ${out} @ONLY)
  target_sources(${target} PRIVATE ${out})
endfunction()

# The product's addresses, deployment values: its web site, the maker's site and books page, and the
# folder the update notice is fetched from. Under ".invalid" by default, so the default build reaches
# nothing.
set(ORVIA_PRODUCT_ADDRESS "https://www.orvia.invalid/" CACHE STRING "The product's web address")
set(ORVIA_MAKER_ADDRESS "https://www.quorvex.invalid/" CACHE STRING "The maker's web address")
set(ORVIA_BOOKS_ADDRESS "https://books.quorvex.invalid/" CACHE STRING "The maker's books page")
set(ORVIA_UPDATE_ADDRESS "https://updates.orvia.invalid/" CACHE STRING "The folder of the update notice")
