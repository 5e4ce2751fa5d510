# The theme's colour, font, option and metric tables. Included by the theme
# folder's build (or, until it has one, by the tables' tests); Windows only,
# since the system colours come from the platform.
if(WIN32 AND NOT TARGET theme_tables)
  add_library(theme_tables STATIC
    ${CMAKE_CURRENT_LIST_DIR}/tables_ids.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tables_stream.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tables_font_text.cpp)
  orva_target(theme_tables)
  target_link_libraries(theme_tables PUBLIC bitmap toolkit_core toolkit_win)
endif()
