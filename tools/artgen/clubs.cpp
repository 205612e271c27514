/*
 * Holds the fixed roster of sixteen clubs as a function-local static table, built once on the
 * first call to clubs() and returned by const reference for the rest of the run. Each brace row
 * fills the Club fields in declaration order: name and initials, the two colours, the crest
 * choices, the ground's look and finally its capacity. Row order matters, because the crest writer
 * numbers its output files from each row's position, so inserting or reordering rows renames and
 * repaints the crests.
 */
#include "clubs.h"

const std::vector<Club>& clubs() {
    using S = ShieldShape;
    using D = Division;
    using M = Motif;
    using T = TimeOfDay;
    using K = StandKind;
    using G = Scenery;
    // Initialised on first use, so every caller sees the same vector. Rows only give a primary and
    // a secondary colour; the crest code works out for itself which of the pair is the lighter
    // ink.
    static const std::vector<Club> table = {
        {"Sokol Týn", "ST", QColor(200, 16, 46), QColor(255, 255, 255), S::Heater,
         D::VerticalStripes, M::Falcon, T::Noon, K::Modern, G::Town, 4},
        {"Baník Důl", "BD", QColor(28, 28, 30), QColor(242, 194, 0), S::Roundel,
         D::HorizontalHalves, M::Hammers, T::Overcast, K::TwoTier, G::Mine, 5},
        {"Jiskra Bělá", "JB", QColor(240, 122, 16), QColor(27, 42, 92), S::Pointed, D::Diagonal,
         M::Spark, T::Evening, K::Cantilever, G::Trees, 3},
        {"Tatran Háj", "TH", QColor(31, 122, 58), QColor(255, 255, 255), S::Spanish, D::Chevron,
         M::Mountains, T::Morning, K::Wooden, G::Bakery, 2},
        {"Dynamo Ves", "DV", QColor(29, 79, 184), QColor(255, 255, 255), S::Octagon, D::CentreBand,
         M::Bolt, T::Night, K::Modern, G::Mill, 3},
        {"Slavoj Úpa", "SÚ", QColor(122, 30, 58), QColor(124, 192, 234), S::Oval, D::Hoops,
         M::Waves, T::Afternoon, K::Terrace, G::Dam, 2},
        {"Meteor Kříž", "MK", QColor(91, 42, 134), QColor(224, 176, 48), S::Heater, D::Quartered,
         M::Meteor, T::Dusk, K::Bowl, G::Oaks, 4},
        {"Hvězda Luh", "HL", QColor(255, 210, 63), QColor(214, 40, 40), S::Roundel, D::Bordure,
         M::Star, T::Noon, K::Terrace, G::Sandpit, 1},
        {"Union Chlum", "UC", QColor(245, 245, 245), QColor(22, 22, 22), S::Swiss,
         D::VerticalStripes, M::Peak, T::Overcast, K::Wooden, G::Rocks, 2},
        {"Kometa Hráz", "KH", QColor(14, 110, 115), QColor(255, 255, 255), S::Pointed, D::Sash,
         M::Comet, T::Night, K::Cantilever, G::Valley, 3},
        {"Start Dubá", "SD", QColor(108, 179, 63), QColor(20, 20, 20), S::Pennant, D::Plain,
         M::OakLeaf, T::Afternoon, K::Terrace, G::Hill, 1},
        {"Orel Vícov", "OV", QColor(107, 62, 31), QColor(217, 164, 65), S::Spanish, D::Saltire,
         M::Eagle, T::Morning, K::TwoTier, G::Pond, 3},
        {"Tempo Kůty", "TK", QColor(214, 51, 132), QColor(38, 38, 44), S::Hexagon, D::Diagonal,
         M::Stopwatch, T::Evening, K::Modern, G::Fields, 2},
        {"Olympie Lán", "OL", QColor(18, 48, 107), QColor(198, 40, 40), S::Roundel, D::Pale,
         M::Torch, T::Dusk, K::Bowl, G::River, 4},
        {"Kovo Hůrka", "KH", QColor(109, 118, 128), QColor(179, 32, 42), S::Octagon, D::Chevron,
         M::Gear, T::Overcast, K::TwoTier, G::Forge, 3},
        {"Agro Říčky", "AŘ", QColor(242, 183, 5), QColor(46, 125, 50), S::Heater, D::Hoops,
         M::Wheat, T::Afternoon, K::Wooden, G::Pasture, 1},
    };
    // Returning a reference avoids copying sixteen rows of QStrings on each call, and the
    // reference stays valid until program exit.
    return table;
}
