# Fails when a source file includes a path that climbs out of its folder with "..": such an include
# finds the file beside the includer and so walks around the layers' include trees, where a view sees no
# shell and the library no Qt. Includes name a path from the source root instead.
#   cmake -DVH_SOURCE_DIR=<source root> -P CheckIncludePaths.cmake
if(NOT VH_SOURCE_DIR)
  message(FATAL_ERROR "Pass the source root as -DVH_SOURCE_DIR=...")
endif()

set(folders model data rules roster files platform document views shell tests tools bench fuzz)
set(patterns)
foreach(folder ${folders})
  foreach(extension h hpp cpp cc c inc)
    list(APPEND patterns ${VH_SOURCE_DIR}/${folder}/*.${extension})
  endforeach()
endforeach()
file(GLOB_RECURSE sources ${patterns})

set(climbing)
foreach(source ${sources})
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*\\.\\.[/\\\\]")
  foreach(include ${includes})
    file(RELATIVE_PATH shown ${VH_SOURCE_DIR} ${source})
    string(STRIP "${include}" include)
    list(APPEND climbing "  ${shown}: ${include}")
  endforeach()
endforeach()

list(LENGTH sources checked)
if(climbing)
  list(JOIN climbing "\n" listed)
  message(FATAL_ERROR
    "Includes that climb out of their folder with \"../\"; name the path from the source root "
    "(\"views/RosterGrid.h\") instead:\n${listed}")
endif()
message(STATUS "${checked} source files include no path that climbs with \"../\"")
