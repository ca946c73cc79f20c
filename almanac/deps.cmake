# The almanac program's portable units as a library its tests link, the verse file generator,
# and the data files copied into the dist folder.
set(ORVIA_CORE_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/src/poemlore.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/poemlore_fatal.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/markup.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/drawhelpers.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/backgroundlist.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/versiontext.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/versiontext_win.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/localenames.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/regsettings.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/canvasdraw.cpp
)
add_library(orvia_core STATIC ${ORVIA_CORE_SOURCES})
target_include_directories(orvia_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/engine/include)
target_link_libraries(orvia_core PUBLIC kevshared classlib version)
target_link_libraries(Orvia PRIVATE classlib version)

# Verse file generator (also built natively by tools/poemlore/make.sh).
add_library(poemlore_writer STATIC ${CMAKE_SOURCE_DIR}/tools/poemlore/poemlore_writer.cpp)
target_include_directories(poemlore_writer PUBLIC ${CMAKE_SOURCE_DIR}/tools/poemlore ${CMAKE_CURRENT_SOURCE_DIR}/src)
add_executable(poemlore_gen ${CMAKE_SOURCE_DIR}/tools/poemlore/main.cpp)
target_link_libraries(poemlore_gen PRIVATE poemlore_writer)
target_link_options(poemlore_gen PRIVATE ${STATIC_LINK_FLAGS})
set_target_properties(poemlore_gen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# Generated data, committed with its generators.
if(EXISTS ${CMAKE_SOURCE_DIR}/assets/poemlore/PoemLore.Orvia)
  configure_file(${CMAKE_SOURCE_DIR}/assets/poemlore/PoemLore.Orvia ${DIST_DIR}/PoemLore.Orvia COPYONLY)
endif()
file(GLOB ORVIA_BACKGROUNDS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/backgrounds/*.bmp
     ${CMAKE_SOURCE_DIR}/assets/backgrounds/*.jpg)
foreach(bg ${ORVIA_BACKGROUNDS})
  get_filename_component(name ${bg} NAME)
  configure_file(${bg} ${DIST_DIR}/Themes/Backgrounds/${name} COPYONLY)
endforeach()
