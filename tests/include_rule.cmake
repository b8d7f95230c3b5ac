# The folders' include rule, read from the sources:
#   cmake -DROOT=<source folder> -P include_rule.cmake
# exercise/ is plain C++: no Qt header and nothing from another folder.
# toolkit/ knows no page and no exercise: nothing from exercise/, exercises/ or app/.
set(broken "")
function(forbid folder pattern why)
  file(GLOB sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*${pattern}")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH name "${ROOT}" "${source}")
      set(broken "${broken}\n  ${name}: ${line} (${why})")
    endforeach()
  endforeach()
  set(broken "${broken}" PARENT_SCOPE)
endfunction()

forbid(exercise "<(Q|qt)" "exercise/ uses no Qt")
forbid(exercise "\"\\.\\./" "exercise/ includes nothing from another folder")
forbid(toolkit "\"(\\.\\./)?(exercise|exercises|app)/" "toolkit/ knows no page and no exercise")

if(broken)
  message(FATAL_ERROR "the include rule is broken:${broken}")
endif()
