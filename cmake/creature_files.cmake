# Writes a creature pack's `creature_files()`: every `extern const creature_file<PACK> NAME{...}`
# that the pack's sources define, declared and listed. The pack orders them by their keys.
#
#     cmake -DPACK=animal_pack -DHEADER=mods/mobs_animal/animal_pack.h -DOUT=FILE
#           -DSOURCES=a.cpp|b.cpp -P creature_files.cmake
string(REPLACE "|" ";" sources "${SOURCES}")
set(names "")
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "^extern const creature_file<${PACK}> [a-z0-9_]+[{ ]")
  foreach(line ${lines})
    string(REGEX MATCH "^extern const creature_file<${PACK}> ([a-z0-9_]+)" _ "${line}")
    list(APPEND names ${CMAKE_MATCH_1})
  endforeach()
endforeach()
list(SORT names)
set(text "// Made by the build from the sources of ${PACK}: the creature files they define.\n")
string(APPEND text "#include \"${HEADER}\"\n\nnamespace wh::mods {\n\n")
foreach(name ${names})
  string(APPEND text "extern const creature_file<${PACK}> ${name};\n")
endforeach()
string(APPEND text "\nstd::span<const creature_file<${PACK}>* const> ${PACK}::creature_files() {\n")
string(APPEND text "    static constexpr const creature_file<${PACK}>* files[] = {\n")
foreach(name ${names})
  string(APPEND text "        &${name},\n")
endforeach()
string(APPEND text "    };\n    return files;\n}\n\n}  // namespace wh::mods\n")
# Written only when it changed, so that editing a creature file compiles this list again only
# when the list itself changed.
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
