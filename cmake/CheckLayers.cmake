# Fails when a library includes a header of one that comes after it in LAYERS.
set(later ${LAYERS})
foreach(layer IN LISTS LAYERS)
    list(POP_FRONT later)
    if(NOT later)
        break()
    endif()
    list(JOIN later "|" forbidden)
    execute_process(COMMAND grep -rnsE "#include [\"<](\\.\\.|${forbidden})/" ${layer}
                    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE offenders)
    if(offenders)
        message(FATAL_ERROR "${layer}/ may include only the libraries beneath it:\n${offenders}")
    endif()
endforeach()
