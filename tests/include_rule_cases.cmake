# The folders' rule (include_rule.cmake) reports every kind of breach in a
# small tree that holds one of each, and nothing in what only looks like one:
#   cmake -DROOT=<source folder> -P include_rule_cases.cmake
set(cases "${ROOT}/tests/include_rule_cases")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DROOT=${cases}" -P "${ROOT}/tests/include_rule.cmake"
  RESULT_VARIABLE status ERROR_VARIABLE report OUTPUT_VARIABLE report)
set(expected
  "app/breaks.cpp: #include <QWidget>"
  "app/breaks.cpp: #include \"../toolkit/qt/qt_access.h\""
  "app/breaks.cpp: #include \"../toolkit/web/web_access.h\""
  "app/breaks.cpp: names [^\n]*QString"
  "app/breaks.cpp: names [^\n]*Qt::"
  "app/breaks.cpp: names [^\n]*qPrintable"
  "exercises/breaks.h: #include <emscripten/val.h>"
  "exercises/breaks.h: names [^\n]*Q_OBJECT"
  "exercises/breaks.h: names [^\n]*qobject_cast"
  "exercises/breaks.h: names [^\n]*EM_JS"
  "exercise/breaks.cpp: #include <QtCore>"
  "exercise/breaks.cpp: #include \"../toolkit/controls.h\""
  "exercise/breaks.cpp: names [^\n]*qreal"
  "toolkit/face_breaks.h: #include <QObject>"
  "toolkit/face_breaks.h: #include \"qt/peers.h\""
  "toolkit/face_breaks.h: names [^\n]*emscripten"
  "toolkit/qt/breaks.cpp: #include \"../../app/Unit1.h\""
)
set(failures "")
if(status EQUAL 0)
  set(failures "\n  the rule passed a tree that breaks it")
endif()
foreach(breach IN LISTS expected)
  if(NOT report MATCHES "${breach}")
    set(failures "${failures}\n  not reported: ${breach}")
  endif()
endforeach()
string(REGEX MATCHALL "[^\n]*(looks_alike|allowed)[^\n]*" false_alarms "${report}")
foreach(line IN LISTS false_alarms)
  set(failures "${failures}\n  reported, though no breach:${line}")
endforeach()
if(failures)
  message(FATAL_ERROR "the folders' rule misreads its cases:${failures}\nits report:\n${report}")
endif()
