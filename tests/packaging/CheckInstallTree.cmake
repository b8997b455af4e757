# Installs the build into STAGE and checks the tree: exactly the expected
# files, icons of the size their folder names, and (when the checkers exist)
# the installed desktop entry and metadata accepted together with the icons.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(expected
  bin/glimmerset
  ${WINDOW_MODULE}
  ${FORMATS_MODULE}
  ${CORE_FILE}
  share/applications/${APP_ID}.desktop
  share/bash-completion/completions/glimmerset
  share/doc/glimmerset/README.md
  share/doc/glimmerset/changelog.gz
  share/doc/glimmerset/copyright
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/man/man1/glimmerset.1.gz
  share/mime/packages/${APP_ID}.xml
  share/metainfo/${APP_ID}.metainfo.xml)
set(icon_sizes 16 32 48 64 128 256)
foreach(size IN LISTS icon_sizes)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
list(SORT expected)
file(GLOB_RECURSE installed RELATIVE ${STAGE} ${STAGE}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " got "${installed}")
  string(REPLACE ";" "\n  " want "${expected}")
  message(FATAL_ERROR "installed:\n  ${got}\nexpected:\n  ${want}")
endif()

# A PNG's width and height are the two big-endian numbers at bytes 16 to 23.
foreach(size IN LISTS icon_sizes)
  set(png ${STAGE}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  file(READ ${png} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${png} is ${width} x ${height}, not ${size} x ${size}")
  endif()
endforeach()

# The installed program runs from its place: the render command needs no display.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${STAGE}/bin/glimmerset render --version
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "^glimmerset [0-9]")
  message(FATAL_ERROR "bin/glimmerset render --version: status ${status}\n${out}${err}")
endif()

# The installed launcher finds its core: a usage error is the core's to say
# (status 2), a missing core would be status 1.
execute_process(COMMAND ${STAGE}/bin/glimmerset render --bogus
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err MATCHES "Try \"glimmerset render --help\"")
  message(FATAL_ERROR "bin/glimmerset render --bogus: status ${status}\n${out}${err}")
endif()

# The installed program finds its formats module: a GIF is made.
file(MAKE_DIRECTORY ${STAGE}/../render-check)
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${STAGE}/bin/glimmerset render -q
    --no-parameter-file -o ${STAGE}/../render-check/sample.gif ${SAMPLE}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT EXISTS ${STAGE}/../render-check/sample.gif)
  message(FATAL_ERROR "bin/glimmerset render of a GIF: status ${status}\n${out}${err}")
endif()
file(REMOVE_RECURSE ${STAGE}/../render-check)

# The installed program finds its windows' module: the window starts and
# keeps running (until the time runs out here) instead of saying it cannot.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${STAGE}/bin/glimmerset
  TIMEOUT 5 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status MATCHES "timeout" OR err MATCHES "cannot start")
  message(FATAL_ERROR "bin/glimmerset did not keep its window open: status ${status}\n${out}${err}")
endif()

# The changelog opens with this version's entry; the copyright file names the licence.
execute_process(COMMAND gzip -dc ${STAGE}/share/doc/glimmerset/changelog.gz
  RESULT_VARIABLE status OUTPUT_VARIABLE changelog ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT changelog MATCHES "^glimmerset \\(${VERSION}\\) ")
  message(FATAL_ERROR "share/doc/glimmerset/changelog.gz does not open with version ${VERSION}: ${err}${changelog}")
endif()
file(READ ${STAGE}/share/doc/glimmerset/copyright copyright)
if(NOT copyright MATCHES "\nFiles: \\*\nCopyright: [^\n]+\nLicense: GPL-3\\+\n")
  message(FATAL_ERROR "share/doc/glimmerset/copyright puts no file under GPL-3+:\n${copyright}")
endif()

if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${STAGE}/share/applications/${APP_ID}.desktop
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}${err}")
  endif()
endif()
if(APPSTREAMCLI)
  # The whole tree: the metadata, its desktop entry and the icons it names.
  execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --no-color ${STAGE}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree: ${out}${err}")
  endif()
endif()
