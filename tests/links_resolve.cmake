# Every relative link of the project's Markdown files names a file or folder
# that exists:
#   cmake -DROOT=<source folder> -P links_resolve.cmake
file(GLOB documents "${ROOT}/*.md" "${ROOT}/docs/*.md" "${ROOT}/*/README.md")
set(broken "")
foreach(document IN LISTS documents)
  file(READ "${document}" text)
  # Square brackets and semicolons would take part in CMake's lists.
  string(REPLACE "[" "{" text "${text}")
  string(REPLACE "]" "}" text "${text}")
  string(REPLACE ";" " " text "${text}")
  get_filename_component(folder "${document}" DIRECTORY)
  string(REGEX MATCHALL "}\\([^)]+\\)" links "${text}")
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^}\\(([^)#]*).*\\)$" "\\1" target "${link}")
    if(target STREQUAL "" OR target MATCHES "^[a-z]+:")
      continue()  # a link within the page, or to the web
    endif()
    if(NOT EXISTS "${folder}/${target}")
      file(RELATIVE_PATH name "${ROOT}" "${document}")
      set(broken "${broken}\n  ${name}: ${target}")
    endif()
  endforeach()
endforeach()
if(broken)
  message(FATAL_ERROR "links that lead nowhere:${broken}")
endif()
