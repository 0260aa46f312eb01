# Runs the layering check on a fixture tree and compares what it refuses with what it must.
#   cmake -DCOMPROBADOR=<ComprobarCapas.cmake> -DFUENTES=<tree> -DCABECERAS_PROHIBIDAS=<dirs>
#         -P ProbarCapas.cmake

execute_process(
  COMMAND ${CMAKE_COMMAND} -DFUENTES=${FUENTES} -DCABECERAS_PROHIBIDAS=${CABECERAS_PROHIBIDAS}
    -P ${COMPROBADOR}
  RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)

if(resultado EQUAL 0)
  message(FATAL_ERROR "The check let through a tree that includes engine headers:\n${salida}")
endif()

set(fallos "")
foreach(refusado IN ITEMS
    "src/frame/Pantalla.cpp includes <QWidget>"
    "src/frame/Pantalla.cpp includes <sqlite3.h>"
    "src/clients/Ficha.h includes <QPainter>"
    "src/clients/Ficha.h includes <QtPrintSupport/QPrinter>"
    "src/clients/Ficha.h includes <SQLiteCpp/Database.h>")
  string(FIND "${salida}" "${refusado}" en)
  if(en EQUAL -1)
    string(APPEND fallos "\n  not refused: ${refusado}")
  endif()
endforeach()
foreach(admitido IN ITEMS "<frame/Pantalla.h>" "<dao/Dao.h>" "<QString>" "<QImage>"
    "platform/dao/Motor.cpp" "main.cpp")
  string(FIND "${salida}" "${admitido}" en)
  if(NOT en EQUAL -1)
    string(APPEND fallos "\n  refused although allowed: ${admitido}")
  endif()
endforeach()

if(fallos)
  message(FATAL_ERROR "The layering check is wrong:${fallos}\nIts output:\n${salida}")
endif()
