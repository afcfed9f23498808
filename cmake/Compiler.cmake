# Compiler flags, the compiler cache and the precompiled header.

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(PELLUNA_FLAVOUR dev CACHE STRING "dev, release, thread or fuzz")

set(sanitize -fsanitize=address,undefined -fno-sanitize-recover=all)
set(flags_dev -O1 -gline-tables-only ${sanitize})
set(flags_release -O2 -DNDEBUG)
set(flags_thread -O1 -gline-tables-only -fsanitize=thread)
set(flags_fuzz -O1 -gline-tables-only ${sanitize} -fsanitize=fuzzer-no-link)

# Scores and positions depend on exact single-precision results, hence no fused multiply-add.
set(PELLUNA_FLAGS -std=c++20 -pthread -ffp-contract=off -D_GLIBCXX_ASSERTIONS -DFMT_SHARED
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-deprecated-declarations -Wno-missing-field-initializers
    -Wno-missing-designated-field-initializers -fdebug-compilation-dir=. ${flags_${PELLUNA_FLAVOUR}})
add_compile_options(${PELLUNA_FLAGS})
add_link_options(-fuse-ld=mold -pthread ${flags_${PELLUNA_FLAVOUR}})
include_directories("${PROJECT_SOURCE_DIR}")

# Nothing that is compiled names the checkout's folder, so that all checkouts share one cache. The cache refuses to
# keep an object whose headers changed while it compiled, since it would file it under the headers' new contents.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros "${CCACHE}")
endif()

# The header is compiled from standard input: the result then holds no path of this checkout and is the same bytes
# everywhere. It is made while configuring, and so again when the compiler or the standard library changes.
set(PELLUNA_PCH "${PROJECT_BINARY_DIR}/Precompiled.pch")
set(pch_inputs "${PROJECT_SOURCE_DIR}/cmake/Precompiled.h" "${CMAKE_CXX_COMPILER}" /usr/include/fmt/core.h
    /usr/include/stdio.h /usr/include/c++/12/vector)
set(pch_stamp "${PELLUNA_FLAGS}")
foreach(input IN LISTS pch_inputs)
  if(EXISTS "${input}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${input}")
    file(TIMESTAMP "${input}" time)
    string(APPEND pch_stamp " ${time}")
  endif()
endforeach()
if(NOT EXISTS "${PELLUNA_PCH}" OR NOT pch_stamp STREQUAL PELLUNA_PCH_STAMP)
  execute_process(
    COMMAND "${CMAKE_CXX_COMPILER}" ${PELLUNA_FLAGS} -fPIE -fpch-instantiate-templates -Xclang -fno-pch-timestamp
            -x c++-header - -o "${PELLUNA_PCH}"
    INPUT_FILE "${PROJECT_SOURCE_DIR}/cmake/Precompiled.h" WORKING_DIRECTORY / COMMAND_ERROR_IS_FATAL ANY)
  set(PELLUNA_PCH_STAMP "${pch_stamp}" CACHE INTERNAL "")
endif()
add_compile_options("SHELL:-Xclang -include-pch -Xclang \"${PELLUNA_PCH}\"")
