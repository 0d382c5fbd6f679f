# Java is optional. JDK_HOME is set when there is a development kit to build the bridge with.
find_program(JAVAC javac HINTS ENV JAVA_HOME PATH_SUFFIXES bin)
if(EXISTS "${JAVAC}")
    file(REAL_PATH ${JAVAC} compiler)
    cmake_path(GET compiler PARENT_PATH programs)
    if(EXISTS ${programs}/../include/jni.h)
        cmake_path(GET programs PARENT_PATH JDK_HOME)
    endif()
endif()

# A target that compiles Java sources into a folder of classes.
function(frelm_java_classes name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TO" "SOURCES")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
    add_custom_command(OUTPUT ${stamp} DEPENDS ${arg_SOURCES} COMMENT "Compiling ${name}"
                       WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                       COMMAND ${JAVAC} -Xlint:all -Werror -encoding UTF-8 -d ${arg_TO} ${arg_SOURCES}
                       COMMAND touch ${stamp})
    add_custom_target(${name} DEPENDS ${stamp})
endfunction()
