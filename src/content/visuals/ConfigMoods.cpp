/*
 * Holds the light and fog of each mood in one table, built on first use and shared by later calls.
 * A row names only some of the values and takes the rest from the defaults in MoodTemplate, so a
 * changed default also changes the moods that leave it out. The sun's intensity and direction come
 * from there in all four rows.
 */
#include "content/visuals/ConfigMoods.h"

namespace Config::ConfigMoods
{

using GameLogic::MoodType;
using View::MoodTemplate;

const Table<MoodType, MoodTemplate>& MoodTemplates()
{
    // The fields of a row must keep the order in which MoodTemplate declares them, or it will not
    // compile.
    static const Table<MoodType, MoodTemplate> table{
        {MoodType::Cave01,
         {.AmbientLightColor = Color::FromBytes(176, 159, 255),
          .DirectionalLightColor = Color::FromBytes(135, 135, 135),
          .HeroLightOffset = 2.0f,
          .HeroLightColor = Color::FromBytes(255, 200, 100),
          .HeroLightRange = 12.0f,
          .VerticalFogColor = Color::FromBytes(0, 33, 68),
          .VerticalFogRamp = {2.5f, 10.0f}}},
        {MoodType::Cave02,
         {.AmbientLightColor = Color::FromBytes(241, 127, 86),
          .HeroLightColor = Color::FromBytes(90, 26, 255),
          .VerticalFogColor = Color::FromBytes(36, 8, 14),
          .VerticalFogRamp = {2.5f, 10.0f}}},
        {MoodType::Cave03,
         {.AmbientLightColor = Color::FromBytes(224, 69, 232),
          .HeroLightColor = Color::FromBytes(26, 249, 255),
          .VerticalFogColor = Color::FromBytes(46, 2, 63),
          .VerticalFogRamp = {2.5f, 10.0f}}},
        {MoodType::Canyon01,
         {.AmbientLightColor = Color::FromBytes(255, 245, 223),
          .HeroLightColor = Color::FromBytes(147, 147, 147),
          .HeroLightIntensity = 3.0f,
          .VerticalFogColor = Color::FromBytes(180, 119, 84),
          .VerticalFogRamp = {2.5f, 10.0f}}},
    };
    return table;
}

const MoodTemplate* GetMoodTemplate(MoodType type)
{
    return MoodTemplates().Find(type);
}

} // namespace Config::ConfigMoods
