# The folders' rule, read from the sources:
#   cmake -DROOT=<source folder> -P include_rule.cmake
# - exercise/ is plain C++: no Qt or emscripten, nothing from another folder.
# - app/ and exercises/ see only the toolkit's face: no Qt or emscripten
#   header, no Qt or emscripten name in their code, nothing from a back end
#   (toolkit/qt/, toolkit/web/).
# - The face (toolkit/*.h, toolkit/*.cpp) serves every back end: no Qt or
#   emscripten header or name, nothing from a back end.
# - toolkit/, its back ends included, knows no page and no exercise.
set(broken "")

set(platform_header "<(Q|qt|q[a-z]*\\.h|emscripten)")
set(back_end "\"[^\"]*(qt|web)/")
# Qt's classes (QString), macros (Q_OBJECT, QT_VERSION), namespace (Qt::),
# functions (qobject_cast, qPrintable) and types (qreal); emscripten's
# namespace and macros.
set(platform_name "(Q[A-Z][A-Za-z0-9_]*|Q_[A-Z0-9_]+|QT_[A-Z0-9_]+|Qt::|q[A-Z][A-Za-z0-9_]*|qobject_cast|qvariant_cast|qgetenv|qputenv|qreal|qsizetype|qu?int(8|16|32|64|ptr)|emscripten|EMSCRIPTEN_[A-Z_]*|EM_[A-Z_]+)")

function(sources_of out)
  set(files "")
  foreach(folder IN LISTS ARGN)
    file(GLOB found "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# Each line of `files` that includes what `pattern` matches.
function(forbid_include files pattern why)
  foreach(source IN LISTS files)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*${pattern}")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH name "${ROOT}" "${source}")
      set(broken "${broken}\n  ${name}: ${line} (${why})")
    endforeach()
  endforeach()
  set(broken "${broken}" PARENT_SCOPE)
endfunction()

# Each name in the code of `files` that `pattern` matches: comments and the
# text of string and character literals are not code.
function(forbid_name files pattern why)
  foreach(source IN LISTS files)
    file(READ "${source}" text)
    string(REGEX REPLACE
      "//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/|\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\.)*'" " " code "${text}")
    string(REGEX MATCHALL "(^|[^A-Za-z0-9_])${pattern}" found "${code}")
    set(names "")
    foreach(match IN LISTS found)
      string(REGEX REPLACE "^[^A-Za-z0-9_]" "" match "${match}")
      list(APPEND names "${match}")
    endforeach()
    if(names)
      list(REMOVE_DUPLICATES names)
      list(JOIN names ", " names)
      file(RELATIVE_PATH name "${ROOT}" "${source}")
      set(broken "${broken}\n  ${name}: names ${names} (${why})")
    endif()
  endforeach()
  set(broken "${broken}" PARENT_SCOPE)
endfunction()

sources_of(engine exercise)
forbid_include("${engine}" "${platform_header}" "exercise/ is plain C++")
forbid_name("${engine}" "${platform_name}" "exercise/ is plain C++")
forbid_include("${engine}" "\"\\.\\./" "exercise/ includes nothing from another folder")

sources_of(pages app exercises)
forbid_include("${pages}" "${platform_header}" "the pages see only the toolkit's face")
forbid_name("${pages}" "${platform_name}" "the pages see only the toolkit's face")
forbid_include("${pages}" "${back_end}" "the pages see only the toolkit's face")

sources_of(face toolkit)
forbid_include("${face}" "${platform_header}" "the toolkit's face serves every back end")
forbid_name("${face}" "${platform_name}" "the toolkit's face serves every back end")
forbid_include("${face}" "${back_end}" "the toolkit's face serves every back end")

file(GLOB_RECURSE toolkit "${ROOT}/toolkit/*.h" "${ROOT}/toolkit/*.cpp")
forbid_include("${toolkit}" "\"(\\.\\./)*(exercise|exercises|app)/" "toolkit/ knows no page and no exercise")

if(broken)
  message(FATAL_ERROR "the folders' rule is broken:${broken}")
endif()
