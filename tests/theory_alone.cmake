# Copies theory/ alone into a scratch folder and compiles each of its files there with that
# folder as the only include path, so that an include of anything outside theory/ fails.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/modara)
file(COPY ${SOURCE} DESTINATION ${SCRATCH}/modara)
file(GLOB files ${SCRATCH}/modara/theory/*.cpp ${SCRATCH}/modara/theory/*.h)
foreach(file ${files})
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -x c++ -I ${SCRATCH} ${file}
                  RESULT_VARIABLE failed ERROR_VARIABLE errors)
  if(failed)
    message(FATAL_ERROR "${file} does not compile with theory/ alone:\n${errors}")
  endif()
endforeach()
