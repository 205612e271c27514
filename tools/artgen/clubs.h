/*
 * Declares the vocabulary for describing a club's crest and ground as plain enums, the Club record
 * that combines them, and the accessor for the shared roster.
 */
#pragma once

#include <QColor>
#include <QString>
#include <vector>

// In the crest painter, Roundel and Oval each get their own bounding box, and every other shape
// shares one taller box.
enum class ShieldShape {
    Heater,
    Roundel,
    Pointed,
    Spanish,
    Octagon,
    Oval,
    Pennant,
    Swiss,
    Hexagon
};
enum class Division {
    Plain,
    VerticalStripes,
    HorizontalHalves,
    Diagonal,
    Chevron,
    CentreBand,
    Hoops,
    Quartered,
    Saltire,
    Pale,
    Bordure,
    Sash
};
enum class Motif {
    Falcon,
    Hammers,
    Spark,
    Mountains,
    Bolt,
    Waves,
    Meteor,
    Star,
    Peak,
    Comet,
    OakLeaf,
    Eagle,
    Stopwatch,
    Torch,
    Gear,
    Wheat
};
enum class TimeOfDay { Noon, Afternoon, Evening, Dusk, Night, Overcast, Morning };
enum class StandKind { Terrace, Wooden, Modern, TwoTier, Cantilever, Bowl };
// Each enumerator has its own branch in paintLandmark, though Trees and Valley draw the same row
// of trees.
enum class Scenery {
    Town,
    Mine,
    Trees,
    Bakery,
    Mill,
    Dam,
    Oaks,
    Sandpit,
    Rocks,
    Valley,
    Hill,
    Pond,
    Fields,
    River,
    Forge,
    Pasture
};

// One row per club, in the game's club order (crest01 … crest16).
struct Club {
    QString name;
    QString initials;
    // The crest code ranks primary and secondary by luminance rather than relying on which is
    // listed first.
    QColor primary;
    QColor secondary;
    ShieldShape shape;
    Division division;
    Motif motif;
    TimeOfDay stadiumTime;
    StandKind stand;
    Scenery scenery;
    int capacity; // relative size of the ground, 1 (village) … 5 (big)
};

const std::vector<Club>& clubs();
