# The parameter files' MIME type as the desktop takes it: the shared-mime-info
# tool builds a database from the file without a word, and that database
# knows the type by its glob and its magic, with its comments.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/packages)
configure_file(${SOURCE} ${WORK}/packages/${APP_ID}.xml COPYONLY)
# The folder is on the search path, or the tool says that applications will not find it.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${WORK}/.. XDG_DATA_HOME=${WORK}
    ${UPDATE_MIME_DATABASE} ${WORK}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "update-mime-database: status ${status}\n${out}${err}")
endif()

set(type application/x-glimmerset-parameters)
file(STRINGS ${WORK}/globs2 globs)
if(NOT "${globs}" MATCHES "[0-9]+:${type}:\\*\\.glm")
  message(FATAL_ERROR "globs2 has no *.glm for ${type}:\n${globs}")
endif()
file(READ ${WORK}/magic magic HEX)
# "[50:application/x-glimmerset-parameters]" followed by the two rows.
string(HEX "[50:${type}]" section)
string(HEX "Text parameters \r\n" english)
if(NOT magic MATCHES "${section}" OR NOT magic MATCHES "${english}" OR NOT magic MATCHES "cfe0f0e0ece5f2f0fb20f2e5eaf1f2e0200d0a")
  message(FATAL_ERROR "the magic file lacks the type's rows: ${magic}")
endif()
file(READ ${WORK}/${type}.xml described)
if(NOT described MATCHES "<comment>Glimmerset picture parameters</comment>"
   OR NOT described MATCHES "<comment xml:lang=\"ru\">")
  message(FATAL_ERROR "the type's comments are missing:\n${described}")
endif()
