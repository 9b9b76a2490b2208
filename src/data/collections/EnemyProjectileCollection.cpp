/*
 * Reads the projectile template rows for enemy shots from a JSON data asset into a vector.
 */
#include "src/data/collections/EnemyProjectileCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

EnemyProjectileCollection EnemyProjectileCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

EnemyProjectileCollection EnemyProjectileCollection::FromJson(const Json& document,
                                                              const std::string& source) {
    EnemyProjectileCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        // The rows stay a list, not a map keyed by kind, so the container itself does not rule out
        // two rows of one kind.
        RecordReader::Field(doc, "enemyProjectiles", collection.enemyProjectiles);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
