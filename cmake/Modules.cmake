# A module is a folder whose CMakeLists.txt calls pelluna_module(). Its name is its path (engine/scene), its target
# that name with underscores, and its sources are every .cpp below it that belongs to no nested module.
#
#   pelluna_module(USES core engine/scene   modules whose headers it includes; may be mutual, and is transitive
#                  PACKAGES sdl2            pkg-config packages; their flags stay private to the module
#                  LIBRARIES Recast         libraries without a pkg-config file
#                  TEST_USES sandbox        further modules for its tests and benchmarks
#                  TEST_DEPENDS content)    targets that its tests and benchmarks need at run time
#
# tests/<name>/ becomes the program <target>_tests, with the ctest label <target>. benchmarks/<name>/ becomes
# <target>_benchmarks, and each tests/<name>/**/<Name>Fuzzer.cpp a program <Name>Fuzzer in the fuzz preset (in other
# presets it is left out). Helpers that several modules' tests share are modules too, such as tests/support.
#
#   pelluna_program(NAME pelluna USES ALL_GAME)   a program from this folder's sources
#
# ALL_GAME stands for every module of the engine and the game. Modules are object libraries, so that the linker keeps
# components that only register themselves.

find_package(PkgConfig REQUIRED)

function(pelluna_add_folders)
  foreach(top IN LISTS ARGN)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${top}/CMakeLists.txt")
    list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "")
    list(APPEND PELLUNA_FOLDERS ${lists})
  endforeach()
  foreach(folder IN LISTS PELLUNA_FOLDERS)
    add_subdirectory("${folder}")
  endforeach()

  add_custom_target(benchmarks)
  get_property(modules GLOBAL PROPERTY PELLUNA_MODULES)
  foreach(module IN LISTS modules)
    _pelluna_add_checks("${module}")
  endforeach()
  get_property(programs GLOBAL PROPERTY PELLUNA_PROGRAMS)
  foreach(program IN LISTS programs)
    _pelluna_link("${program}")
  endforeach()
  add_test(NAME layers COMMAND python3 tools/build/check-layers WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
  set_tests_properties(layers PROPERTIES LABELS layers)
  add_test(NAME layers-check COMMAND python3 tests/tools/layers/check_layers_test.py
           WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
  set_tests_properties(layers-check PROPERTIES LABELS layers)
endfunction()

function(pelluna_module)
  cmake_parse_arguments(arg "" "" "USES;PACKAGES;LIBRARIES;TEST_USES;TEST_DEPENDS" ${ARGN})
  file(RELATIVE_PATH module "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REPLACE "/" "_" target "${module}")
  _pelluna_sources(sources "${module}" "")
  if(NOT sources)
    set(sources "${PROJECT_SOURCE_DIR}/cmake/Empty.cpp")
  endif()
  add_library(${target} OBJECT ${sources})
  _pelluna_use_packages(${target} "${arg_PACKAGES}" "${arg_LIBRARIES}")
  set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON PELLUNA_USES "${arg_USES}"
                        PELLUNA_PACKAGES "${arg_PACKAGES}"
                        PELLUNA_TEST_USES "${arg_TEST_USES}" PELLUNA_TEST_DEPENDS "${arg_TEST_DEPENDS}")
  set_property(GLOBAL APPEND PROPERTY PELLUNA_MODULES "${module}")
endfunction()

function(pelluna_program)
  cmake_parse_arguments(arg "" "NAME" "USES;PACKAGES;LIBRARIES" ${ARGN})
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(NOT arg_NAME)
    get_filename_component(arg_NAME "${folder}" NAME)
  endif()
  _pelluna_sources(sources "${folder}" "")
  _pelluna_executable(${arg_NAME} "${sources}" "${arg_USES}" "${arg_PACKAGES}" "${arg_LIBRARIES}")
endfunction()

# The .cpp files below prefix + folder, less those of the modules nested in the folder.
function(_pelluna_sources result folder prefix)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}"
       "${PROJECT_SOURCE_DIR}/${prefix}${folder}/*.cpp")
  foreach(other IN LISTS PELLUNA_FOLDERS)
    if(other MATCHES "^${folder}/")
      list(FILTER sources EXCLUDE REGEX "^${prefix}${other}/")
    elseif(other MATCHES "^${prefix}${folder}/")
      list(FILTER sources EXCLUDE REGEX "^${other}/")
    endif()
  endforeach()
  list(TRANSFORM sources PREPEND "${PROJECT_SOURCE_DIR}/")
  set(${result} "${sources}" PARENT_SCOPE)
endfunction()

function(_pelluna_use_packages target packages libraries)
  foreach(package IN LISTS packages)
    string(MAKE_C_IDENTIFIER "package_${package}" id)
    if(NOT ${id}_FOUND)
      pkg_check_modules(${id} REQUIRED QUIET ${package})
    endif()
    target_include_directories(${target} SYSTEM PRIVATE ${${id}_INCLUDE_DIRS})
    target_compile_options(${target} PRIVATE ${${id}_CFLAGS_OTHER})
    list(APPEND libraries ${${id}_LDFLAGS})
  endforeach()
  set_target_properties(${target} PROPERTIES PELLUNA_LIBRARIES "${libraries}")
endfunction()

function(_pelluna_executable target sources uses packages libraries)
  add_executable(${target} ${sources})
  _pelluna_use_packages(${target} "${packages}" "${libraries}")
  set_target_properties(${target} PROPERTIES PELLUNA_USES "${uses}")
  set_property(GLOBAL APPEND PROPERTY PELLUNA_PROGRAMS ${target})
endfunction()

# Links a program with the objects and libraries of every module that it reaches.
function(_pelluna_link program)
  get_target_property(pending ${program} PELLUNA_USES)
  get_target_property(libraries ${program} PELLUNA_LIBRARIES)
  set(linked "")
  while(pending)
    list(POP_FRONT pending module)
    string(REPLACE "/" "_" target "${module}")
    if(module STREQUAL "ALL_GAME")
      get_property(game GLOBAL PROPERTY PELLUNA_MODULES)
      list(FILTER game INCLUDE REGEX "^(engine|protocol|client|world|minigames)(/|$)")
      list(APPEND pending ${game})
    elseif(NOT TARGET ${target})
      message(FATAL_ERROR "${program} needs the module ${module}, which does not exist")
    elseif(NOT module IN_LIST linked)
      list(APPEND linked "${module}")
      target_sources(${program} PRIVATE $<TARGET_OBJECTS:${target}>)
      get_target_property(uses ${target} PELLUNA_USES)
      get_target_property(more ${target} PELLUNA_LIBRARIES)
      list(APPEND pending ${uses})
      list(APPEND libraries ${more})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES libraries)
  set_property(TARGET ${program} APPEND PROPERTY LINK_LIBRARIES ${libraries})
endfunction()

# A module's tests, fuzzers and benchmarks.
function(_pelluna_add_checks module)
  string(REPLACE "/" "_" target "${module}")
  get_target_property(uses ${target} PELLUNA_TEST_USES)
  get_target_property(depends ${target} PELLUNA_TEST_DEPENDS)
  list(APPEND uses "${module}")

  _pelluna_sources(tests "${module}" tests/)
  set(fuzzers "${tests}")
  list(FILTER tests EXCLUDE REGEX "Fuzzer.cpp$")
  list(FILTER fuzzers INCLUDE REGEX "Fuzzer.cpp$")
  if(tests)
    _pelluna_executable(${target}_tests "${tests}" "${uses};tests/support;tests/main" "" "")
    add_test(NAME ${target} COMMAND ${target}_tests --gtest_brief=1 WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
    set_tests_properties(${target} PROPERTIES LABELS ${target} TIMEOUT 1200)
  endif()
  if(PELLUNA_FLAVOUR STREQUAL "fuzz")
    foreach(source IN LISTS fuzzers)
      get_filename_component(fuzzer "${source}" NAME_WE)
      _pelluna_executable(${fuzzer} "${source}" "${uses}" "" "")
      target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
    endforeach()
  endif()

  _pelluna_sources(benchmarks "${module}" benchmarks/)
  if(benchmarks)
    # A benchmark may compare the module with the bare library that it wraps.
    get_target_property(packages ${target} PELLUNA_PACKAGES)
    _pelluna_executable(${target}_benchmarks "${benchmarks}" "${uses}" "${packages}" "benchmark_main;benchmark")
    add_dependencies(benchmarks ${target}_benchmarks)
  endif()
  foreach(program ${target}_tests ${target}_benchmarks)
    if(depends AND TARGET ${program})
      add_dependencies(${program} ${depends})
    endif()
  endforeach()
endfunction()
