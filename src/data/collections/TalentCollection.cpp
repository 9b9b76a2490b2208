/*
 * Builds the talent table from JSON, either fetched by Load or handed straight to FromJson.
 */
#include "src/data/collections/TalentCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

TalentCollection TalentCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

TalentCollection TalentCollection::FromJson(const Json& document, const std::string& source) {
    TalentCollection collection;
    // The lambda fills the local collection by reference, so a read that throws returns no
    // half-filled table.
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        RecordReader::Field(doc, "talentSourceData", collection.talentSourceData);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
