# CHANGELOG.md's conversion: the Debian changelog Debian's own parser reads
# back entry for entry, the AppStream releases, and the refusal of a file
# whose form would lose or garble an entry.
#   cmake -D SOURCE_DIR=... -D WORK=... [-D PARSECHANGELOG=...] -P CheckChangelog.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/packaging/Changelog.cmake)

function(check_equal what got want)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "${what}:\n--- got ---\n${got}\n--- expected ---\n${want}")
  endif()
endfunction()

# The day of the week: leap days, century years, the first days of a year.
foreach(case "2024-02-29=Thu" "2000-03-01=Wed" "1900-03-01=Thu" "2026-12-13=Sun" "2023-01-01=Sun" "2021-12-31=Fri")
  string(REPLACE "=" ";" parts "${case}")
  list(GET parts 0 iso)
  list(GET parts 1 want)
  glimmerset_changelog_date(${iso} formatted)
  string(SUBSTRING "${formatted}" 0 3 got)
  check_equal("day of ${iso}" "${got}" "${want}")
endforeach()

file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/CHANGELOG.md [=[
# Changes

Text before the first entry is not carried over.

## 2.0 (2024-02-29)

- Pictures keep their size; semicolons; [brackets] & <angles> and a\backslash
  stay as written, and a long item is wrapped where Debian's changelog wants
  its lines, short of eighty characters.

- A second item.

## 1.0 (2023-01-01)

- First.
]=])
glimmerset_read_changelog(${WORK}/CHANGELOG.md demo "Ann Example <ann@example.com>" changes)
check_equal("newest version" "${changes_VERSION}" "2.0")
check_equal("newest date" "${changes_DATE}" "2024-02-29")
check_equal("Debian changelog" "${changes_DEBIAN}" [=[
demo (2.0) unstable; urgency=medium

  * Pictures keep their size; semicolons; [brackets] & <angles> and
    a\backslash stay as written, and a long item is wrapped where Debian's
    changelog wants its lines, short of eighty characters.
  * A second item.

 -- Ann Example <ann@example.com>  Thu, 29 Feb 2024 00:00:00 +0000

demo (1.0) unstable; urgency=medium

  * First.

 -- Ann Example <ann@example.com>  Sun, 01 Jan 2023 00:00:00 +0000
]=])
check_equal("AppStream releases" "${changes_APPSTREAM}" [=[
    <release version="2.0" date="2024-02-29">
      <description>
        <ul>
          <li>Pictures keep their size; semicolons; [brackets] &amp; &lt;angles&gt; and a\backslash stay as written, and a long item is wrapped where Debian's changelog wants its lines, short of eighty characters.</li>
          <li>A second item.</li>
        </ul>
      </description>
    </release>
    <release version="1.0" date="2023-01-01">
      <description>
        <ul>
          <li>First.</li>
        </ul>
      </description>
    </release>
]=])

# Debian's parser reads both entries back, with their versions and dates.
if(PARSECHANGELOG)
  file(WRITE ${WORK}/changelog "${changes_DEBIAN}")
  execute_process(COMMAND ${PARSECHANGELOG} --all -l ${WORK}/changelog
    RESULT_VARIABLE status OUTPUT_VARIABLE parsed ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "dpkg-parsechangelog: ${status}\n${err}")
  endif()
  string(REGEX MATCHALL "\n demo \\(([0-9.]+)\\)" entries "${parsed}")
  check_equal("entries dpkg-parsechangelog reads" "${entries}" "\n demo (2.0);\n demo (1.0)")
  string(REGEX MATCH "\nDate: ([^\n]*)" ignored "${parsed}")
  check_equal("date dpkg-parsechangelog reads" "${CMAKE_MATCH_1}" "Thu, 29 Feb 2024 00:00:00 +0000")
endif()

# Each of these files stops the build with a message naming the fault.
set(faults
  "no entry=# Changes\n\nNothing yet.\n=no \"## VERSION (YYYY-MM-DD)\" entry"
  "heading without date=## 2.0 2024-02-29\n\n- A.\n=is no \"## VERSION (YYYY-MM-DD)\" heading"
  "no such month=## 2.0 (2024-13-01)\n\n- A.\n=is no date"
  "entry without items=## 2.0 (2024-02-01)\n\n## 1.0 (2023-01-01)\n\n- A.\n=version 2.0 lists no change"
  "stray text=## 2.0 (2024-02-01)\n\nSome words.\n- A.\n=is neither a \"- \" item"
  "version twice=## 2.0 (2024-02-01)\n\n- A.\n\n## 2.0 (2023-01-01)\n\n- B.\n=version 2.0 has an entry already")
foreach(fault IN LISTS faults)
  string(REPLACE "=" ";" parts "${fault}")
  list(GET parts 0 name)
  list(GET parts 1 content)
  list(GET parts 2 message)
  string(REPLACE "\\n" "\n" content "${content}")
  file(WRITE ${WORK}/fault.md "${content}")
  file(WRITE ${WORK}/fault.cmake "cmake_minimum_required(VERSION 3.25)\ninclude(${SOURCE_DIR}/packaging/Changelog.cmake)\n"
                                 "glimmerset_read_changelog(${WORK}/fault.md demo \"A <a@example.com>\" x)\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK}/fault.cmake RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0)
    message(FATAL_ERROR "${name}: the changelog was accepted")
  endif()
  # CMake wraps its messages: compare with the line breaks taken out.
  string(REGEX REPLACE "[ \n]+" " " err "${err}")
  string(FIND "${err}" "${message}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: the message does not say \"${message}\":\n${err}")
  endif()
endforeach()
