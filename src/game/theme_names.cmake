# The table of theme element names (plain C++, no Qt), and a helper that
# compiles the theme file into a Qt target as the resource ":/theme/zovuz.svg".
# Included from src/game/CMakeLists.txt and from tools/contact_sheet.

if(NOT TARGET zovuz_theme_names)
  add_library(zovuz_theme_names STATIC ${CMAKE_CURRENT_LIST_DIR}/theme_names.cpp)
  target_include_directories(zovuz_theme_names PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
  target_compile_features(zovuz_theme_names PUBLIC cxx_std_20)
  if(TARGET zovuz_warnings)
    target_link_libraries(zovuz_theme_names PRIVATE zovuz_warnings)
  endif()
endif()

# zovuz_theme_file(<var>): the absolute path of the theme file.
function(zovuz_theme_file var)
  set(file ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../../assets/theme/zovuz.svg)
  cmake_path(NORMAL_PATH file)
  set(${var} ${file} PARENT_SCOPE)
endfunction()

# zovuz_add_theme_resource(<target>): the target carries the theme inside itself.
function(zovuz_add_theme_resource target)
  zovuz_theme_file(file)
  cmake_path(GET file PARENT_PATH dir)
  qt_add_resources(${target} "zovuz_theme" PREFIX "/theme" BASE ${dir} FILES ${file})
endfunction()
