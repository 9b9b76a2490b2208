/*
 * Reads the ally formation's layout numbers from a JSON asset, either by path or from a document
 * already in hand.
 */
#include "src/data/collections/AllyFormationCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

AllyFormationCollection AllyFormationCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

AllyFormationCollection AllyFormationCollection::FromJson(const Json& document, const std::string& source) {
    AllyFormationCollection c;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        // Each key is followed by the member it fills, so a new value needs both, side by side and
        // in that order.
        RecordReader::Fields(doc, "bottomYLimit", c.bottomYLimit, "topYLimit", c.topYLimit, "categoryGap",
                             c.categoryGap, "noise", c.noise, "minYStepDivider", c.minYStepDivider);
    });
    return c;
}

}  // namespace Code::Data::GameplayData
