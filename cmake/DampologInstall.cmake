# Helpers for the files installed besides the programs.
include(GNUInstallDirs)

# dampolog_install_man(PAGE): installs the roff page PAGE (name.section) compressed, as Debian
# keeps its manual pages.
function(dampolog_install_man page)
  get_filename_component(name ${page} NAME)
  string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section ${name})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/${page} > ${out}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${page} VERBATIM)
  add_custom_target(man-${name} ALL DEPENDS ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

# dampolog_install_icon(SVG CONTEXT NAME): the scalable icon and PNG renderings of it at the
# sizes menus and software centres ask for, under the hicolor theme's CONTEXT as NAME.
function(dampolog_install_icon svg context name)
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/${context}
    RENAME ${name}.svg)
  find_program(DAMPOLOG_RSVG_CONVERT rsvg-convert)
  if(NOT DAMPOLOG_RSVG_CONVERT)
    message(WARNING "rsvg-convert not found (librsvg2-bin): no PNG icons are installed")
    return()
  endif()
  foreach(size 48 256)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${name}.png)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
      COMMAND ${DAMPOLOG_RSVG_CONVERT} -w ${size} -h ${size} -o ${out} ${svg}
      DEPENDS ${svg} VERBATIM)
    add_custom_target(icon-${name}-${size} ALL DEPENDS ${out})
    install(FILES ${out}
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/${context})
  endforeach()
endfunction()
