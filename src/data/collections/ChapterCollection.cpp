/*
 * Loads the chapter rows from a JSON data asset into a vector owned by the returned collection.
 */
#include "src/data/collections/ChapterCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

ChapterCollection ChapterCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

// An exception during the read leaves the caller with no half-filled collection, since the result
// is local.
ChapterCollection ChapterCollection::FromJson(const Json& document, const std::string& source) {
    ChapterCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        RecordReader::Field(doc, "chaptersSourceData", collection.chaptersSourceData);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
