# Programs look for their assets in ../share/frelm, in the build folder as after an install.
set(FRELM_ASSET_DIR ${PROJECT_BINARY_DIR}/share/frelm)

# Everything that a program needs beside it; the baking tools add their outputs to this target.
add_custom_target(assets ALL)

# Copies files into a folder of the built assets, keeping their paths below BASE.
function(frelm_copy_assets name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "BASE;TO" "FILES")
    foreach(source IN LISTS arg_FILES)
        file(RELATIVE_PATH relative ${arg_BASE} ${source})
        cmake_path(SET copy NORMALIZE ${FRELM_ASSET_DIR}/${arg_TO}/${relative})
        add_custom_command(OUTPUT ${copy} DEPENDS ${source} COMMENT "Copying ${relative}"
                           COMMAND install -D -m 644 ${source} ${copy})
        list(APPEND copies ${copy})
    endforeach()
    add_custom_target(${name} DEPENDS ${copies})
    add_dependencies(assets ${name})
endfunction()

file(GLOB_RECURSE authored CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
frelm_copy_assets(authored-assets BASE ${PROJECT_SOURCE_DIR}/assets TO . FILES ${authored})

install(DIRECTORY ${FRELM_ASSET_DIR} DESTINATION share)

# Fonts and flags come from their packages.
frelm_copy_assets(latin-font BASE /usr/share/fonts/opentype/dosis TO fonts
                  FILES /usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf)
frelm_copy_assets(cjk-font BASE /usr/share/fonts/truetype/wqy TO fonts
                  FILES /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)

# The few flags that SDL_image cannot draw as packaged have simpler drawings in assets/flags.
set(flag_dir /usr/share/iso-flags-svg/country-4x3)
file(GLOB flags RELATIVE ${flag_dir} ${flag_dir}/??.svg)
file(GLOB redrawn RELATIVE ${PROJECT_SOURCE_DIR}/assets/flags ${PROJECT_SOURCE_DIR}/assets/flags/*.svg)
list(REMOVE_ITEM flags ${redrawn})
list(TRANSFORM flags PREPEND ${flag_dir}/)
frelm_copy_assets(flags BASE ${flag_dir} TO flags FILES ${flags})
frelm_copy_assets(countries BASE /usr/share/iso-codes/json TO flags FILES /usr/share/iso-codes/json/iso_3166-1.json)
