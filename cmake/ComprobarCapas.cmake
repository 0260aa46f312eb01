# Fails when a file of the screens (src/ outside src/platform; src/main.cpp builds the
# application and may) includes a header of the layers' engines: SQLite, SQLiteCpp, Qt
# Widgets, Qt PrintSupport or QPainter. Private linking keeps the Qt Widgets headers out of
# the screens' include path, but sqlite3.h sits in /usr/include, where any file reaches it.
#
#   cmake -DFUENTES=<src> -DCABECERAS_PROHIBIDAS=<dir|dir...> -P ComprobarCapas.cmake
#
# CABECERAS_PROHIBIDAS: the folders of the Qt modules whose headers the screens must not
# name (the QtWidgets and QtPrintSupport include folders).

string(REPLACE "|" ";" CABECERAS_PROHIBIDAS "${CABECERAS_PROHIBIDAS}")

file(GLOB_RECURSE archivos LIST_DIRECTORIES false
  "${FUENTES}/*.h" "${FUENTES}/*.hpp" "${FUENTES}/*.cpp" "${FUENTES}/*.inc")

set(qt "a widget, printing or painting header: use the forms and printer layers")
set(faltas "")
foreach(archivo IN LISTS archivos)
  file(RELATIVE_PATH relativo "${FUENTES}" "${archivo}")
  if(relativo MATCHES "^platform/" OR relativo STREQUAL "main.cpp")
    continue()
  endif()
  file(STRINGS "${archivo}" inclusiones REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(linea IN LISTS inclusiones)
    if(NOT linea MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    set(cabecera "${CMAKE_MATCH_1}")
    set(motivo "")
    if(cabecera MATCHES "^sqlite3(ext)?\\.h$" OR cabecera MATCHES "^SQLiteCpp/")
      set(motivo "the data engine: use the dao layer (\"dao/Dao.h\")")
    elseif(cabecera MATCHES "^(QtWidgets|QtPrintSupport)(/|$)" OR cabecera MATCHES "^QPainter$")
      set(motivo "${qt}")
    else()
      foreach(carpeta IN LISTS CABECERAS_PROHIBIDAS)
        if(EXISTS "${carpeta}/${cabecera}" AND NOT IS_DIRECTORY "${carpeta}/${cabecera}")
          set(motivo "${qt}")
          break()
        endif()
      endforeach()
    endif()
    if(motivo)
      string(APPEND faltas "\n  src/${relativo} includes <${cabecera}>, ${motivo}")
    endif()
  endforeach()
endforeach()

if(faltas)
  message(FATAL_ERROR
    "Screens and routines reach the engines only through src/platform:${faltas}")
endif()
