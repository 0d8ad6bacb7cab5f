# Programs look for their data in ../share/strandvolt, in the build tree as after `cmake --install`.

set(share ${PROJECT_BINARY_DIR}/share/strandvolt)
file(MAKE_DIRECTORY ${share})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${share}/assets SYMBOLIC)

foreach(weight Regular Bold)
    find_file(PLAY_${weight}_FONT Play-${weight}.ttf REQUIRED
        PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/play truetype TTF play)
    configure_file(${PLAY_${weight}_FONT} ${share}/fonts/Play-${weight}.ttf COPYONLY)
endforeach()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${share}/fonts DESTINATION share/strandvolt)
