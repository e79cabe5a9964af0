/*
 * Ties each toolbar button's name to its two images in one constant table, so that code holding a
 * menu name can find the pixels without knowing the image variables. The includes supply the TB__
 * arrays and have to come before the table that points to them; they stand outside the namespace,
 * so the arrays are global. A new button needs both of its includes and a row in the table.
 */
#pragma once
// The editor's toolbar pictures, 24 x 22 pixels each, as XPM source text: for every button
// the normal picture and the pressed one (named with "SEL" added). Written by
// make_toolbar.py; change the drawings there.

#include "toolbar/_NEU.xpm"
#include "toolbar/_NEUSEL.xpm"
#include "toolbar/_LOA.xpm"
#include "toolbar/_LOASEL.xpm"
#include "toolbar/_SAV.xpm"
#include "toolbar/_SAVSEL.xpm"
#include "toolbar/_PRIN.xpm"
#include "toolbar/_PRINSEL.xpm"
#include "toolbar/_FWIN.xpm"
#include "toolbar/_FWINSEL.xpm"
#include "toolbar/_CUT.xpm"
#include "toolbar/_CUTSEL.xpm"
#include "toolbar/_COPY.xpm"
#include "toolbar/_COPYSEL.xpm"
#include "toolbar/_PAST.xpm"
#include "toolbar/_PASTSEL.xpm"
#include "toolbar/_GRID.xpm"
#include "toolbar/_GRIDSEL.xpm"
#include "toolbar/_RUN.xpm"
#include "toolbar/_RUNSEL.xpm"
#include "toolbar/_PRA.xpm"
#include "toolbar/_PRASEL.xpm"
#include "toolbar/_PFEI.xpm"
#include "toolbar/_PFEISEL.xpm"
#include "toolbar/_LINE.xpm"
#include "toolbar/_LINESEL.xpm"
#include "toolbar/_FULL.xpm"
#include "toolbar/_FULLSEL.xpm"
#include "toolbar/_BOX.xpm"
#include "toolbar/_BOXSEL.xpm"
#include "toolbar/_PBOX.xpm"
#include "toolbar/_PBOXSEL.xpm"
#include "toolbar/_KREI.xpm"
#include "toolbar/_KREISEL.xpm"
#include "toolbar/_PKREI.xpm"
#include "toolbar/_PKREISEL.xpm"
#include "toolbar/_TEXT.xpm"
#include "toolbar/_TEXTSEL.xpm"
#include "toolbar/_LTXT.xpm"
#include "toolbar/_LTXTSEL.xpm"
#include "toolbar/_BEF.xpm"
#include "toolbar/_BEFSEL.xpm"
#include "toolbar/_PRO.xpm"
#include "toolbar/_PROSEL.xpm"
#include "toolbar/_VID.xpm"
#include "toolbar/_VIDSEL.xpm"
#include "toolbar/_ANI.xpm"
#include "toolbar/_ANISEL.xpm"
#include "toolbar/_SOU.xpm"
#include "toolbar/_SOUSEL.xpm"
#include "toolbar/_GRA.xpm"
#include "toolbar/_GRASEL.xpm"
#include "toolbar/_CHE.xpm"
#include "toolbar/_CHESEL.xpm"
#include "toolbar/_RAD.xpm"
#include "toolbar/_RADSEL.xpm"
#include "toolbar/_LIS.xpm"
#include "toolbar/_LISSEL.xpm"
#include "toolbar/_COM.xpm"
#include "toolbar/_COMSEL.xpm"
#include "toolbar/_BUT.xpm"
#include "toolbar/_BUTSEL.xpm"
#include "toolbar/_AKT.xpm"
#include "toolbar/_AKTSEL.xpm"
#include "toolbar/_MEN.xpm"
#include "toolbar/_MENSEL.xpm"
#include "toolbar/_PAUS.xpm"
#include "toolbar/_PAUSSEL.xpm"
#include "toolbar/_STOP.xpm"
#include "toolbar/_STOPSEL.xpm"

namespace mobi::editor {

// The size stands apart from the XPM data, whose first string gives it too, so a change of picture
// size has to be made in both places.
inline constexpr int kToolbarPictureWidth = 24;
// In XPM the pixel rows come after the size string and the colour strings: a plain picture with 4
// colours has 1 + 4 + 22 = 27 strings.
inline constexpr int kToolbarPictureHeight = 22;

// Holds plain pointers to constant data that lasts as long as the program, so a copy is cheap and
// nothing is to be freed.
struct ToolbarPicture {
  // The letter case varies from row to row, so an exact comparison has to use the spelling of the
  // table.
  const char* name;  // the picture's name as the menu table gives it: "_Neu", "_loa", ...
  // The pointer carries no length: a reader works out the number of strings from the first one,
  // which gives width, height, colours and characters per pixel.
  const char* const* normal;
  // Has the same type as the normal picture, so the compiler does not notice if the two are
  // swapped: TB__CUT comes first, then TB__CUTSEL.
  const char* const* pressed;
};

// In the order of the toolbar's table.
static constexpr ToolbarPicture kToolbarPictures[] = {
    {"_Neu", TB__NEU, TB__NEUSEL},
    {"_loa", TB__LOA, TB__LOASEL},
    {"_sav", TB__SAV, TB__SAVSEL},
    {"_prin", TB__PRIN, TB__PRINSEL},
    {"_fwin", TB__FWIN, TB__FWINSEL},
    {"_cut", TB__CUT, TB__CUTSEL},
    {"_copy", TB__COPY, TB__COPYSEL},
    {"_past", TB__PAST, TB__PASTSEL},
    {"_grid", TB__GRID, TB__GRIDSEL},
    {"_run", TB__RUN, TB__RUNSEL},
    {"_PRA", TB__PRA, TB__PRASEL},
    {"_pfei", TB__PFEI, TB__PFEISEL},
    {"_line", TB__LINE, TB__LINESEL},
    {"_Full", TB__FULL, TB__FULLSEL},
    {"_box", TB__BOX, TB__BOXSEL},
    {"_Pbox", TB__PBOX, TB__PBOXSEL},
    {"_krei", TB__KREI, TB__KREISEL},
    {"_Pkrei", TB__PKREI, TB__PKREISEL},
    {"_Text", TB__TEXT, TB__TEXTSEL},
    {"_ltxt", TB__LTXT, TB__LTXTSEL},
    {"_bef", TB__BEF, TB__BEFSEL},
    {"_pro", TB__PRO, TB__PROSEL},
    {"_vid", TB__VID, TB__VIDSEL},
    {"_ani", TB__ANI, TB__ANISEL},
    {"_sou", TB__SOU, TB__SOUSEL},
    {"_gra", TB__GRA, TB__GRASEL},
    {"_che", TB__CHE, TB__CHESEL},
    {"_rad", TB__RAD, TB__RADSEL},
    {"_lis", TB__LIS, TB__LISSEL},
    {"_com", TB__COM, TB__COMSEL},
    {"_but", TB__BUT, TB__BUTSEL},
    {"_Akt", TB__AKT, TB__AKTSEL},
    {"_Men", TB__MEN, TB__MENSEL},
    {"_Paus", TB__PAUS, TB__PAUSSEL},
    {"_stop", TB__STOP, TB__STOPSEL},
};

}  // namespace mobi::editor
