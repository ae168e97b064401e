# The jQuery UI "blitzer" theme sheet and its pictures, from the pinned npm
# package, carried in the library under ":/webcalendar/blitzer/".
set(blitzer_dir jquery-ui-themes/themes/blitzer)
file(GLOB blitzer_pictures RELATIVE ${PROJECT_SOURCE_DIR}/node_modules/${blitzer_dir}
  ${PROJECT_SOURCE_DIR}/node_modules/${blitzer_dir}/images/*.png)
set(blitzer_files)
foreach(file jquery-ui.min.css ${blitzer_pictures})
  list(APPEND blitzer_files "${file}|${blitzer_dir}/${file}")
endforeach()
kestova_resources(KESTOVA_BLITZER_THEME_SOURCES kestova_webcalendar_theme PREFIX webcalendar/blitzer
  PACKAGES ${blitzer_files})
