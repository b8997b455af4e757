# The Debian package, made by `scripts/package` through CPack. Its
# dependencies come from the shared libraries the program and its window module link
# (dpkg-shlibdeps); only what the program loads at run time without linking
# it is named here: the free design fonts, Qt's SVG icon engine plugin that
# draws the program's SVG pictures (button glyphs, menu images), and the
# sound service's library, loaded at the first sound.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glimmerset)
set(CPACK_PACKAGE_VENDOR "${GLIMMERSET_DEVELOPER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn a few lines of text into a picture file")
set(CPACK_PACKAGE_DESCRIPTION
  "Glimmerset makes small pictures from text: buttons, captions, title cards.
You choose the font, its size and style, the alignment, the colours and a drop
shadow; a view window shows the exact picture while you edit. Save writes it
as BMP, GIF, JPEG, PNG or WebP with a parameter file beside it, and
`glimmerset render` makes pictures from parameter files without a window.
The interface is in English and Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GLIMMERSET_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, libqt6svg6, libcanberra0, qt6-translations-l10n")
include(CPack)
