# The page's folder: our own page, the script, the wasm and the content in two packages. A
# static web server serves it as it stands.
#
# minimart.data holds what the page needs before the title: everything the intro, the title
# and the store floor use, all pictures, fonts and tables, but no music. minimart-more.data
# (with its loader, minimart-more.js) holds the other scenes, the sounds only they use and all
# the music; the page fetches it after the first frame, and a piece asked for before then
# starts once it is there. tools/web/split_content.py draws the line.
set(web_out ${CMAKE_BINARY_DIR}/site)
set(web_page ${CMAKE_CURRENT_SOURCE_DIR}/web)
set(web_first ${CMAKE_CURRENT_BINARY_DIR}/web-first)
set(web_more ${CMAKE_CURRENT_BINARY_DIR}/web-more)
file(GLOB_RECURSE web_content CONFIGURE_DEPENDS ${MINIMART_WEB_CONTENT}/*)

# The line moves when a scene or template names other files: read them again then.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE web_scene_texts ${MINIMART_WEB_CONTENT}/scenes/*.json
     ${MINIMART_WEB_CONTENT}/templates/*.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${web_scene_texts}
             ${CMAKE_SOURCE_DIR}/tools/web/split_content.py)
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web/split_content.py
          ${MINIMART_WEB_CONTENT}
  OUTPUT_VARIABLE web_more_paths RESULT_VARIABLE web_split_result)
if(NOT web_split_result EQUAL 0)
  message(FATAL_ERROR "tools/web/split_content.py could not split the content")
endif()
string(REGEX REPLACE "\n$" "" web_more_paths "${web_more_paths}")
string(REPLACE "\n" ";" web_more_paths "${web_more_paths}")

# Fonts are much of the content's download: the page carries only the Latin letters,
# digits and signs the game's texts use ("×" of the grown-ups' question among them), without
# the hinting programs (a third of their size; the game's letters are large, where hinting
# shows little) and without the layout tables, which the page's SDL_ttf (built without
# HarfBuzz, see tools/web/prepare.sh) never reads.
find_program(PYFTSUBSET pyftsubset)
file(GLOB web_font_sources CONFIGURE_DEPENDS ${MINIMART_WEB_CONTENT}/fonts/*.ttf)
set(web_fonts ${CMAKE_CURRENT_BINARY_DIR}/web-fonts)
set(web_font_files)
set(web_font_options)
if(PYFTSUBSET)
  foreach(font ${web_font_sources})
    get_filename_component(font_name ${font} NAME)
    add_custom_command(OUTPUT ${web_fonts}/${font_name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${web_fonts}
      COMMAND ${PYFTSUBSET} ${font} --output-file=${web_fonts}/${font_name}
              --unicodes=U+0020-007E,U+00A0-00FF,U+2010-2027,U+20AC,U+2212 --no-hinting
              --drop-tables+=GSUB,GPOS,GDEF
      DEPENDS ${font} VERBATIM)
    list(APPEND web_font_files ${web_fonts}/${font_name})
  endforeach()
  set(web_font_options "SHELL:--exclude-file ${MINIMART_WEB_CONTENT}/fonts/*.ttf"
                       "SHELL:--preload-file ${web_fonts}@/content/fonts")
else()
  message(WARNING "pyftsubset (python3-fonttools) is missing: the page carries whole fonts")
endif()

# Sounds: the page carries its own lighter copy of every OGG clip, and the native game keeps
# the originals. Spoken lines go to 16 kHz (the voice's band ends below 8 kHz, so nothing a
# child must understand is cut); effects keep their rate for the bells' shine; both at Vorbis
# quality 0. The music, a minute of it for each area, goes to one channel at 22050 Hz and
# quality -1 (a phone's speaker plays one anyway): a fifth of its native size. Each clip goes
# to the package its scenes are in, the music to the later one.
find_program(SOX sox)
if(NOT SOX)
  message(WARNING "sox is missing: the page carries the sounds at their full size")
endif()
set(web_categories ${MINIMART_WEB_CONTENT}/audio/categories.txt)
set(web_voice_lines)
set(web_music_lines)
if(EXISTS ${web_categories})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${web_categories})
  file(STRINGS ${web_categories} web_voice_lines REGEX "^voice\t")
  list(TRANSFORM web_voice_lines REPLACE "^voice\t" "")
  file(STRINGS ${web_categories} web_music_lines REGEX "^music\t")
  list(TRANSFORM web_music_lines REPLACE "^music\t" "")
endif()
file(GLOB_RECURSE web_sound_sources CONFIGURE_DEPENDS ${MINIMART_WEB_CONTENT}/audio/*.ogg
     ${MINIMART_WEB_CONTENT}/audio/*.wav)
set(web_first_files)
set(web_more_files)
foreach(sound ${web_sound_sources})
  file(RELATIVE_PATH sound_path ${MINIMART_WEB_CONTENT} ${sound})
  if(sound_path IN_LIST web_more_paths)
    set(staged ${web_more}/${sound_path})
    list(APPEND web_more_files ${staged})
  else()
    set(staged ${web_first}/${sound_path})
    list(APPEND web_first_files ${staged})
  endif()
  get_filename_component(staged_folder ${staged} DIRECTORY)
  set(make_copy ${CMAKE_COMMAND} -E copy ${sound} ${staged})
  if(SOX AND sound_path MATCHES "\\.ogg$")
    set(shape -C 0)
    if(sound_path IN_LIST web_voice_lines)
      set(shape -C 0 -r 16000)
    elseif(sound_path IN_LIST web_music_lines)
      set(shape -C -1 -r 22050 -c 1)
    endif()
    set(make_copy ${SOX} -V1 ${sound} ${shape} ${staged})
  endif()
  add_custom_command(OUTPUT ${staged}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${staged_folder}
    COMMAND ${make_copy}
    DEPENDS ${sound} VERBATIM)
endforeach()

# The later scenes' files: left out of the first package, copied into the second.
set(web_scene_options)
foreach(path ${web_more_paths})
  if(path MATCHES "^scenes/")
    add_custom_command(OUTPUT ${web_more}/${path}
      COMMAND ${CMAKE_COMMAND} -E copy ${MINIMART_WEB_CONTENT}/${path} ${web_more}/${path}
      DEPENDS ${MINIMART_WEB_CONTENT}/${path} VERBATIM)
    list(APPEND web_more_files ${web_more}/${path})
    list(APPEND web_scene_options "SHELL:--exclude-file ${MINIMART_WEB_CONTENT}/${path}")
  endif()
endforeach()

# A file staged for the other package before the line moved would be packed twice.
file(GLOB_RECURSE web_staged_before ${web_first}/* ${web_more}/*)
foreach(file ${web_staged_before})
  if(NOT file IN_LIST web_first_files AND NOT file IN_LIST web_more_files)
    file(REMOVE ${file})
  endif()
endforeach()

# What each package holds, rewritten only when that changes: a file moving from one package to
# the other packs both again.
string(REPLACE ";" "\n" web_first_list "${web_first_files};${web_more_paths}")
string(REPLACE ";" "\n" web_more_list "${web_more_files}")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/web-first.txt CONTENT "${web_first_list}\n")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/web-more.txt CONTENT "${web_more_list}\n")

# Run beside its output: the package's script names its data file as it was given here, and the
# page's script watches for that name.
add_custom_command(OUTPUT ${web_out}/minimart-more.data ${web_out}/minimart-more.js
  COMMAND ${Python3_EXECUTABLE} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py
          minimart-more.data --preload ${web_more}@/content --js-output=minimart-more.js --no-node
  WORKING_DIRECTORY ${web_out}
  DEPENDS ${web_more_files} ${CMAKE_CURRENT_BINARY_DIR}/web-more.txt VERBATIM)
add_custom_target(web_content ALL
  DEPENDS ${web_font_files} ${web_first_files} ${web_out}/minimart-more.data)
add_dependencies(minimart web_content)

set_target_properties(minimart PROPERTIES
  SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${web_out}
  LINK_DEPENDS
  "${web_page}/storage.js;${web_content};${web_font_files};${web_first_files};${CMAKE_CURRENT_BINARY_DIR}/web-first.txt")
target_link_options(minimart PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  # Without these, opening audio throws (a file: the names begin with '$').
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_page}/library_funcs.txt
  -lidbfs.js "SHELL:--pre-js ${web_page}/storage.js" "SHELL:-sEXPORTED_RUNTIME_METHODS=['ccall']"
  "SHELL:--preload-file ${MINIMART_WEB_CONTENT}@/content"
  "SHELL:--exclude-file *.md" "SHELL:--exclude-file ${MINIMART_WEB_CONTENT}/audio/*.ogg"
  "SHELL:--exclude-file ${MINIMART_WEB_CONTENT}/audio/*.wav"
  "SHELL:--preload-file ${web_first}/audio@/content/audio"
  ${web_font_options} ${web_scene_options})
# Copied again whenever it changes (CMake then reconfigures).
configure_file(${web_page}/index.html ${web_out}/index.html COPYONLY)

# An app that installs and plays offline: the manifest, the icons and the service worker,
# stamped with this build's files so that a kept copy updates when a new build is served.
add_custom_command(TARGET minimart POST_BUILD
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web/finish_site.py ${web_out} ${web_page}
  VERBATIM)
# The later package is stamped too: a change to it alone must reach a kept copy.
set_property(TARGET minimart APPEND PROPERTY LINK_DEPENDS
  "${web_page}/sw.js;${web_page}/manifest.webmanifest;${CMAKE_SOURCE_DIR}/tools/web/finish_site.py;${web_out}/minimart-more.data")
