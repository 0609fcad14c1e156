# Lays out assets/ beside the programs, with the system's copy of the game's font in it.

find_file(TARNVALE_FONT NAMES Mplus2-ExtraBold.otf Mplus2-ExtraBold.ttf
          PATHS /usr/share/fonts/opentype/mplus /usr/share/fonts/truetype/mplus REQUIRED)
configure_file(${TARNVALE_FONT} ${CMAKE_BINARY_DIR}/assets/font.otf COPYONLY)

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/assets.stamp
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.stamp
  DEPENDS ${asset_files}
  COMMENT "Copying assets")
add_custom_target(assets ALL DEPENDS ${CMAKE_BINARY_DIR}/assets.stamp)
