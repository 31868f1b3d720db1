# The program's name on the desktop and the sizes its icon is drawn at, for the build, the
# installed files and icons/render.sh. The desktop entry, metainfo and icons are installed
# under the id; the window program is built with it (app_id.h).
set(OVRIN_APP_ID org.example.ovrin)
set(OVRIN_ICON_SIZES 16 24 32 48 64 128 256)
