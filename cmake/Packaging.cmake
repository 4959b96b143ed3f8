# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by CPack from the install rules: `cpack -G DEB` in
# a build tree configured with CMAKE_INSTALL_PREFIX=/usr (see `make package`).
set(CPACK_PACKAGE_NAME quarvel)
set(CPACK_PACKAGE_VENDOR "${QUARVEL_AUTHOR}")
set(CPACK_PACKAGE_CONTACT "${QUARVEL_AUTHOR} <${QUARVEL_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converts saved set inventory pages into LDraw models")
set(CPACK_PACKAGE_DESCRIPTION
  "Quarvel Converter turns a set inventory, saved from a web page as HTML or kept
as a BrickLink XML file, BrickStore document or Rebrickable part list, or a set
by its number from Rebrickable's downloads imported offline, into an LDraw
model with every part of the set placed once, or once per piece, by a simple
rule per axis (running increment or random scatter). Beside the model
it writes a piece list, a report that marks the parts missing from the local
LDraw library, and on request the MLCad favourites file.
.
The package holds the desktop program, quarvel, and the command-line
converter for batch use and scripts, quarvel-convert.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quarvel)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The desktop's default handlers, which open the report and the models, and
# the toolkit's translations, which word its file dialogs in Italian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
# An LDraw editor the program can start.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS leocad)

include(CPack)
