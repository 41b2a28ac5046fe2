# Included by the top level before any library when MORBASK_FUZZ is on: the
# whole build gets the sanitizers and the coverage the fuzzing engine needs.
#
# The engine is libFuzzer from the distribution's clang runtime
# (libclang-rt-14-dev). The code itself is compiled by g++ as everywhere
# else: clang has no Windows-1252 execution character set, so every German
# text of the programs would come out of it as UTF-8 bytes and the fuzzed
# code would not be the code we ship. g++ gives the engine what it needs:
# -fsanitize-coverage=trace-pc calls a hook in every basic block, which
# Abdeckung.cpp turns into the engine's edge counters, and trace-cmp reports
# every comparison, so that the engine learns keywords and magic numbers.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "The fuzz build needs g++ (see fuzz/Instrumentierung.cmake)")
endif()

file(GLOB morbask_libfuzzer_kandidaten /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a)
if(NOT morbask_libfuzzer_kandidaten)
  message(FATAL_ERROR "libFuzzer not found; scripts/install-deps installs it (libclang-rt-14-dev)")
endif()
list(SORT morbask_libfuzzer_kandidaten COMPARE NATURAL ORDER DESCENDING)
list(GET morbask_libfuzzer_kandidaten 0 MORBASK_LIBFUZZER)
message(STATUS "libFuzzer: ${MORBASK_LIBFUZZER}")

add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                    -fsanitize-coverage=trace-pc,trace-cmp)
add_link_options(-fsanitize=address,undefined)
