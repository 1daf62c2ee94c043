# Installs the build into a scratch prefix and checks what a desktop needs:
# the program, its desktop entry pointing at that program and at an icon that
# exists, the metainfo file, each hicolor icon being a PNG of its folder's size,
# and the scalable icon.
#
# cmake -DBUILD_DIR=... -DSTAGE=... -DAPP_ID=... -DICON_SIZES="16;32" -P CheckInstall.cmake

file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(failures 0)
macro(fail msg)
  message(SEND_ERROR "${msg}")
  math(EXPR failures "${failures} + 1")
endmacro()

set(exe ${STAGE}/bin/quorvane)
if(NOT EXISTS ${exe} OR IS_DIRECTORY ${exe})
  fail("bin/quorvane is not installed")
endif()

set(desktop ${STAGE}/share/applications/${APP_ID}.desktop)
if(NOT EXISTS ${desktop})
  fail("share/applications/${APP_ID}.desktop is not installed")
else()
  file(READ ${desktop} text)
  # Semicolons would split CMake lists: compare them as commas.
  string(REPLACE ";" "," text "\n${text}")
  foreach(key_value "Exec=quorvane" "Icon=${APP_ID}" "Name=Quorvane"
                    "GenericName=Trade Calculator" "Categories=Office,Finance,")
    string(FIND "${text}" "\n${key_value}\n" found)
    if(found EQUAL -1)
      fail("the desktop entry has no line '${key_value}'")
    endif()
  endforeach()
endif()

if(NOT EXISTS ${STAGE}/share/metainfo/${APP_ID}.metainfo.xml)
  fail("share/metainfo/${APP_ID}.metainfo.xml is not installed")
endif()

foreach(size IN LISTS ICON_SIZES)
  set(png ${STAGE}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${png})
    fail("no ${size}x${size} icon")
    continue()
  endif()
  # PNG signature, then the IHDR chunk: width and height as 32-bit big-endian.
  file(READ ${png} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 8 width_hex)
  string(SUBSTRING "${head}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    fail("the ${size}x${size} icon is not a PNG file")
  elseif(NOT width EQUAL size OR NOT height EQUAL size)
    fail("the ${size}x${size} icon is ${width}x${height}")
  endif()
endforeach()

set(svg ${STAGE}/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
if(NOT EXISTS ${svg})
  fail("no scalable icon")
else()
  file(READ ${svg} text LIMIT 512)
  if(NOT text MATCHES "<svg ")
    fail("the scalable icon is not an SVG picture")
  endif()
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} problem(s) in the installed files")
endif()
message(STATUS "installed layout complete")
