# Release builds are built as the distribution builds its packages: hardened (fortified libc
# calls, stack protector, read-only relocations bound at start), and with no trace of the
# directories they were built in nor of the time (-Wdate-time warns of __DATE__ and __TIME__),
# so that two builds of one commit give the same bytes.
# Debug builds keep their plain flags: fortification needs optimisation, and the sanitizers and
# debuggers want the real paths.
set(ovrin_release $<CONFIG:Release,MinSizeRel,RelWithDebInfo>)
add_compile_options(
    "$<${ovrin_release}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong;-Wdate-time>"
    "$<${ovrin_release}:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=;-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")
add_link_options("$<${ovrin_release}:-Wl,-z,relro,-z,now>")
unset(ovrin_release)
