#!/usr/bin/env python3
"""Writes the shipped designer data under assets/ from the tables and curves below.

The JSON files are what the game reads; this script is how they were authored. Edit the
tables here and run it again (python3 tools/dataset/generate.py) rather than patching the
JSON by hand, then run validate-data on the result.
"""
import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
COLL = "Data/SO/DataCollection/"
files = {}


def put(path, doc):
    files[path] = doc


def r2(x):
    return round(x, 2)


def r3(x):
    return round(x, 3)


# ---------------------------------------------------------------- vocabulary numbers
UT = dict(Footman=10, Blademaster=20, Tank=30, Spearman=40, Berserker=50, BladeDancer=60,
          Archer=100, Gunner=110, Crossbow=120, Sniper=130, Porcupine=140, Grenadier=150,
          Druid=200, Priest=210, Horseman=220, Cannoneer=230, Lancer=240, Spirit=250,
          ArcaneMage=300, FireMage=310, IceMage=320, IceTank=330, FireSpear=340, Ninja=350,
          LightningMage=360,
          Hunter=610, Knight=620, Commander=630, Catapult=640, Ballista=650, Pope=660,
          BladeRunner=670, Infernal=680, DruidKing=690, Arcane=700, Zeus=710, IceCube=730,
          Spartan=740, Pirate=750,
          EnemyMelee=1000, EnemyTank=1100, EnemyMinion=1200, EnemyRanged=1300,
          EnemyAssassin=1400, EnemyBomber=1500, EnemySummoner=1600, EnemyBoss=1700)
CAT = dict(Melee=1, Ranged=2, Support=3, Magic=4, Hero=5, Minion=6, All=10)
ITEM = dict(MeleeGem=1, MeleeUnit=2, MeleeBuff=3, RangedGem=4, RangedUnit=5, RangedBuff=6,
            SupportGem=7, SupportUnit=8, SupportBuff=9, MagicGem=10, MagicUnit=11, MagicBuff=12,
            Blessing=13)
ACT = dict(Spawn=1, Health=2, Damage=3, BlockChance=4, DoubleAttackChance=5, AttackSpeed=6, Gem=7,
           CritChance=8, EnemyDebuff=9, DamageReduction=10, PierceChance=11)
PA = dict(None_=0, StunChance=1, DoubleAttackChance=2, BlockChance=3, FreezeChance=4, PushChance=5,
          BurnChance=6, DoubleProjectileChance=7, CritChance=8, PierceChance=9, Spawn=10,
          ReviveChance=11, SwordSpin=12, LivingShot=14, ArrowShower=15, HealSelf=16,
          GlobalBuff=17, Headshot=18, Hurricane=19, Meteor=21, PoisonWave=22, Starfall=23,
          LightningStorm=24, Shockwave=25, IceAge=26, Pindown=27, BarrelBomb=28, Revive=29)
PROJ = dict(None_=0, Arrow=10, Fireball=20, Stone=30, GoblinDagger=40, GoblinFireball=50,
            DemonFireball=60, Snowball=70, Bolt=80, ArcaneOrb=90, BallistaBolt=100, TrollAxe=110,
            StoneLarge=120, BlueOrb=130, ShamanOrb=140, ExtraLargeStone=150, Spear=160, Rock=170,
            NatureShot=180, AirSlice=190, PoisonWave=200, Shockwave=210, PoisonWisp=220,
            IceShard=230, ArcaneShot=240, RedBomb=250, Needle=260, Shuriken=270, Hurricane=280,
            PirateBarrel=281)
RARITIES = ["Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic", "Transcendent", "Godly"]
ROMAN = ["", " II", " III", " IV", " V", " VI", " VII", " VIII"]
TEAM_ALLY, TEAM_ENEMY = 100, 200
TIME = 3

# ---------------------------------------------------------------- ally unit kinds
# name, category, card name, group, range, health, damage, attack speed, move speed, projectile,
# aoe, chance passive (or timed ability), passive step per tier, unlock stage (None: from the start)
ALLIES = [
    ("Footman", "Melee", "Soldier", 100, 1.2, 100, 12, 1.0, 1.0, "None_", 0, "BlockChance", 0.03, None),
    ("Blademaster", "Melee", "Blademaster", 100, 1.2, 90, 16, 1.1, 1.05, "None_", 0, "DoubleAttackChance", 0.03, 105),
    ("Tank", "Melee", "Guardian", 100, 1.1, 190, 8, 0.8, 0.9, "None_", 0, "BlockChance", 0.04, 107),
    ("Spearman", "Melee", "Spearman", 100, 1.8, 110, 14, 0.9, 1.0, "None_", 0, "CritChance", 0.03, 202),
    ("Berserker", "Melee", "Berserker", 100, 1.2, 120, 18, 1.2, 1.1, "None_", 0, "DoubleAttackChance", 0.04, 206),
    ("BladeDancer", "Melee", "Blade Dancer", 100, 1.2, 130, 17, 1.1, 1.15, "None_", 0, "SwordSpin", 0, 302),
    ("Archer", "Ranged", "Archer", 200, 7.0, 60, 10, 0.9, 1.0, "Arrow", 0, "CritChance", 0.03, 102),
    ("Gunner", "Ranged", "Gunner", 200, 6.5, 65, 14, 0.8, 1.0, "Bolt", 0, "CritChance", 0.03, 106),
    ("Crossbow", "Ranged", "Crossbowman", 400, 7.5, 70, 16, 0.7, 0.95, "Bolt", 0, "PierceChance", 0.04, 109),
    ("Sniper", "Ranged", "Sniper", 200, 9.0, 55, 26, 0.5, 0.9, "Needle", 0, "Headshot", 0, 301),
    ("Porcupine", "Ranged", "Porcupine", 200, 6.0, 80, 8, 1.2, 1.0, "Needle", 0, "DoubleProjectileChance", 0.04, 204),
    ("Grenadier", "Ranged", "Grenadier", 200, 6.5, 75, 12, 0.6, 0.95, "RedBomb", 1.5, "CritChance", 0.02, 207),
    ("Druid", "Support", "Druid", 100, 6.5, 75, 9, 0.9, 1.0, "NatureShot", 0, "PushChance", 0.03, 203),
    ("Priest", "Support", "Priest", 100, 5.0, 70, 10, 0.8, 1.0, "None_", 0, "CritChance", 0.02, 104),
    ("Horseman", "Support", "Horseman", 100, 1.4, 150, 13, 0.9, 1.4, "None_", 0, "DoubleAttackChance", 0.03, 108),
    # The cannoneer's large stone carries soldiers: every few seconds it loads one of the army's
    # melee kind instead and lands it among the enemies.
    ("Cannoneer", "Support", "Cannoneer", 100, 7.5, 80, 18, 0.5, 0.9, "StoneLarge", 1.8, "LivingShot", 0, 208),
    ("Lancer", "Support", "Lancer", 100, 1.9, 140, 15, 0.9, 1.2, "None_", 0, "PushChance", 0.04, 210),
    ("Spirit", "Support", "Spirit", 100, 1.3, 110, 12, 1.0, 1.3, "None_", 0, "Spawn", 0, 303),
    ("ArcaneMage", "Magic", "Arcane Mage", 300, 7.0, 65, 15, 0.8, 1.0, "ArcaneOrb", 1.0, "PierceChance", 0.03, 201),
    ("FireMage", "Magic", "Fire Mage", 300, 7.0, 60, 16, 0.8, 1.0, "Fireball", 1.2, "BurnChance", 0.04, 205),
    # Snowballs are the shots that carry a freeze, so the mage's freeze chance applies to its hits.
    ("IceMage", "Magic", "Ice Mage", 300, 7.0, 65, 13, 0.8, 1.0, "Snowball", 0, "FreezeChance", 0.04, 209),
    ("IceTank", "Magic", "Frost Warden", 300, 1.3, 200, 10, 0.8, 0.9, "None_", 0, "FreezeChance", 0.03, 304),
    ("FireSpear", "Magic", "Flame Lancer", 300, 1.8, 130, 17, 0.9, 1.05, "None_", 0, "BurnChance", 0.04, 305),
    ("Ninja", "Magic", "Shadow Blade", 300, 6.0, 70, 15, 1.1, 1.2, "Shuriken", 0, "CritChance", 0.04, 306),
    ("LightningMage", "Magic", "Storm Caller", 600, 7.5, 60, 18, 0.7, 1.0, "BlueOrb", 1.0, "StunChance", 0.03, 307),
]
ALLY_TIERS = 8
TIER_GROWTH = 1.3
CHANCE_PASSIVES = {"StunChance", "DoubleAttackChance", "BlockChance", "FreezeChance", "PushChance",
                   "BurnChance", "DoubleProjectileChance", "CritChance", "PierceChance", "ReviveChance"}
STATUS_CONTEXT = {"StunChance": 0.5, "FreezeChance": 0.5, "BurnChance": 1.0, "PushChance": 1.0}
# Timed abilities of ally lines: (cooldown ms, first value, context, value added per tier)
ALLY_TIMED = {"SwordSpin": (7000, 2, 1.2, 0.25), "Headshot": (6000, 1, 0, 0.25),
              # the summoned row's id as context ("Footman" tier 1), the living-summon limit as value
              "Spawn": (8000, 1, "Footman", 0.5),
              # one soldier a throw, one more every second tier
              "LivingShot": (10000, 1, 0, 0.5)}

# ---------------------------------------------------------------- heroes
# name, melee?, projectile, ability, cooldown ms, value, context, value per tier, health, damage,
# attack speed, range, rarity, unlock stage
HEROES = [
    ("Hunter", False, "Arrow", "ArrowShower", 9000, 1.5, 4, 0.5, 160, 24, 1.0, 7.5, 300, 205),
    ("Knight", True, "None_", "SwordSpin", 8000, 3, 1.5, 1, 320, 26, 1.0, 1.3, 300, 206),
    ("Commander", True, "None_", "GlobalBuff", 12000, 0.2, 5, 0.1, 300, 22, 1.0, 1.3, 400, 208),
    ("Catapult", False, "Stone", "Shockwave", 10000, 2.0, 0, 0.5, 180, 34, 0.5, 8.5, 300, 210),
    ("Ballista", False, "BallistaBolt", "Pindown", 9000, 2, 3, 1, 170, 32, 0.6, 8.5, 400, 301),
    ("Pope", False, "None_", "Revive", 20000, 1, 0.5, 1, 200, 18, 0.8, 5.5, 500, 302),
    ("BladeRunner", True, "None_", "Hurricane", 8000, 2.0, 0, 0.5, 280, 30, 1.2, 1.3, 400, 303),
    ("Infernal", False, "Fireball", "Meteor", 11000, 2.5, 3, 0.5, 190, 30, 0.7, 7.5, 500, 304),
    ("DruidKing", False, "NatureShot", "PoisonWave", 10000, 3, 1.5, 1, 210, 26, 0.8, 7.0, 400, 305),
    ("Arcane", False, "ArcaneOrb", "Starfall", 12000, 1.5, 5, 0.5, 190, 30, 0.8, 7.5, 500, 306),
    ("Zeus", False, "BlueOrb", "LightningStorm", 12000, 1.8, 4, 0.4, 200, 32, 0.7, 7.5, 500, 307),
    ("IceCube", False, "IceShard", "IceAge", 14000, 4, 0, 2, 220, 24, 0.8, 7.0, 400, 308),
    ("Spartan", True, "None_", "HealSelf", 9000, 80, 0, 40, 360, 28, 1.0, 1.3, 400, 309),
    ("Pirate", True, "PirateBarrel", "BarrelBomb", 10000, 2.5, 2.0, 0.5, 300, 28, 1.0, 1.3, 500, 310),
]
HERO_TIERS = 3
HERO_LEVELS = 10

# ---------------------------------------------------------------- enemies
# name, group, range, health, damage, attack speed, move speed, projectile, target, aoe, ability
ENEMIES = [
    ("EnemyMelee", "Goblin Raider", 1.2, 70, 8, 0.9, 1.0, "None_", 10, 0),
    ("EnemyTank", "Stone Brute", 1.2, 260, 12, 0.6, 0.8, "None_", 10, 0),
    ("EnemyMinion", "Goblin Runt", 1.1, 30, 4, 1.0, 1.2, "None_", 10, 0),
    ("EnemyRanged", "Goblin Thrower", 6.0, 50, 9, 0.8, 1.0, "GoblinDagger", 10, 0),
    ("EnemyAssassin", "Shade Stalker", 1.2, 65, 15, 1.2, 1.6, "None_", 20, 0),
    ("EnemyBomber", "Powder Imp", 1.0, 60, 40, 1.0, 1.3, "None_", 10, 2.0),
    ("EnemySummoner", "Grave Caller", 6.5, 90, 8, 0.7, 0.9, "ShamanOrb", 20, 0),
    ("EnemyBoss", "Warlord", 1.6, 900, 30, 0.8, 0.8, "None_", 10, 1.5),
]


def unit_id(type_name, tier):
    return UT[type_name] * 10 + tier


def base_unit(uid, tier, tname, team, group, cat, visual, rng, hp, dmg, aspd, mspd, proj, target,
              aoe, cp_mod):
    return {
        "id": uid, "tier": tier, "type": UT[tname], "team": team, "group": group, "category": cat,
        "visual": visual, "unitControllerTemplate": "Prefabs/Units/" + tname,
        "range": rng, "health": hp, "damage": dmg, "attackSpeed": aspd, "baseDefence": 0,
        "moveSpeed": mspd, "aoe": aoe, "cpModifier": cp_mod, "targetType": target, "pierce": 0,
        "projectile": PROJ[proj], "aoePercentDamage": 0.5 if aoe > 0 else 0, "cp": 0,
        "ability": 0, "cooldownType": 0, "clearCooldown": False, "cooldownValue": 0,
        "context": 0, "abilityValue": 0,
        "displayDescription": "", "abilityDescription": "", "abilityDescriptionUpgrade": "",
        "abilityDisplayName": "", "displayName": "",
    }


def split_camel(s):
    out = ""
    for i, ch in enumerate(s):
        if i and ch.isupper():
            out += " "
        out += ch
    return out


ABILITY_TEXT = {
    "BlockChance": "Blocks <fr>{0}%</fr> of incoming hits",
    "DoubleAttackChance": "<fr>{0}%</fr> chance to strike twice",
    "CritChance": "<fr>{0}%</fr> chance of a critical hit",
    "PierceChance": "<fr>{0}%</fr> chance to pierce the first target",
    "DoubleProjectileChance": "<fr>{0}%</fr> chance to fire a second shot",
    "StunChance": "<fr>{0}%</fr> chance to stun the target",
    "FreezeChance": "<fr>{0}%</fr> chance to freeze the target",
    "BurnChance": "<fr>{0}%</fr> chance to set the target on fire",
    "PushChance": "<fr>{0}%</fr> chance to knock the target back",
    "ReviveChance": "<fr>{0}%</fr> chance to rise again after falling",
}

units = []
unit_unlock = {}  # type name -> stage id
melee_visuals = []
for (name, cat, card_name, group, rng, hp, dmg, aspd, mspd, proj, aoe, passive, step, unlock) in ALLIES:
    if unlock:
        unit_unlock[name] = unlock
    if cat == "Melee":
        melee_visuals.append(name)
    for t in range(1, ALLY_TIERS + 1):
        g = TIER_GROWTH ** (t - 1)
        u = base_unit(unit_id(name, t), t, name, TEAM_ALLY, group, CAT[cat], name, rng, r2(hp * g),
                      r2(dmg * g), aspd, mspd, proj, 10, aoe, 1.0)
        u["displayName"] = card_name + ROMAN[t - 1]
        u["displayDescription"] = "%s fighter of the %s line." % (RARITIES[t - 1], cat.lower())
        if passive in CHANCE_PASSIVES:
            if t >= 2:
                u["ability"] = PA[passive]
                u["abilityValue"] = step
                u["context"] = STATUS_CONTEXT.get(passive, 0) if t == 2 else 0
                u["abilityDisplayName"] = split_camel(passive)
                u["abilityDescription"] = ABILITY_TEXT[passive].replace("{0}", str(round(step * 100 * (t - 1))))
        else:
            cd, val, ctx, per = ALLY_TIMED[passive]
            if isinstance(ctx, str):
                ctx = unit_id(ctx, 1)
            u["ability"] = PA[passive]
            u["cooldownType"] = TIME
            u["cooldownValue"] = cd if t == 1 else 0
            u["abilityValue"] = val if t == 1 else per
            u["context"] = ctx if t == 1 else 0
            u["abilityDisplayName"] = split_camel(passive)
            if passive == "Spawn":
                u["abilityDisplayName"] = "Call the Fallen"
                u["abilityDescription"] = "Calls a fallen soldier back to fight every <fr>%d</fr> seconds" % (cd // 1000)
            elif passive == "LivingShot":
                u["abilityDisplayName"] = "Living Shot"
                u["abilityDescription"] = "Hurls a soldier of the melee line among the enemies every <fr>%d</fr> seconds" % (cd // 1000)
            else:
                u["abilityDescription"] = "Unleashes %s every <fr>%d</fr> seconds" % (split_camel(passive).lower(), cd // 1000)
        u["abilityDescriptionUpgrade"] = u["abilityDescription"]
        units.append(u)

HERO_TEXT = {
    "ArrowShower": "Rains arrows on the enemy line", "SwordSpin": "Spins through nearby enemies",
    "GlobalBuff": "Rallies the army, raising its speed", "Shockwave": "Shakes the ground ahead",
    "Pindown": "Fires a bolt that pierces the line", "Revive": "Brings fallen allies back",
    "Hurricane": "Throws a cutting whirlwind", "Meteor": "Calls meteors down on the enemy",
    "PoisonWave": "Sends a wave of poison", "Starfall": "Drops falling stars on the enemy",
    "LightningStorm": "Summons a lightning storm", "IceAge": "Freezes every enemy in place",
    "HealSelf": "Heals himself in the thick of battle", "BarrelBomb": "Hurls a powder barrel",
}
for (name, melee, proj, ability, cd, val, ctx, per, hp, dmg, aspd, rng, rarity, unlock) in HEROES:
    unit_unlock[name] = unlock
    for t in range(1, HERO_TIERS + 1):
        g = 1.6 ** (t - 1)
        u = base_unit(unit_id(name, t), t, name, TEAM_ALLY, 1, CAT["Hero"], name, rng, r2(hp * g),
                      r2(dmg * g), aspd, 1.0, proj, 10, 1.5 if proj in ("Stone", "Fireball", "PirateBarrel") else 0,
                      1.2)
        u["ability"] = PA[ability]
        u["cooldownType"] = TIME
        u["cooldownValue"] = cd if t == 1 else 0
        u["abilityValue"] = val if t == 1 else per
        u["context"] = ctx if t == 1 else 0
        u["displayName"] = split_camel(name)
        u["displayDescription"] = "The %s leads from the front." % split_camel(name)
        u["abilityDisplayName"] = split_camel(ability)
        u["abilityDescription"] = HERO_TEXT[ability] + " every <fr>%d</fr> seconds." % (cd // 1000)
        u["abilityDescriptionUpgrade"] = HERO_TEXT[ability] + ", <fr>stronger</fr> with each tier."
        units.append(u)

enemy_ids = {}
for (name, title, rng, hp, dmg, aspd, mspd, proj, target, aoe) in ENEMIES:
    uid = unit_id(name, 1)
    enemy_ids[name] = uid
    cat = CAT["Minion"] if name == "EnemyMinion" else CAT["Melee"] if proj == "None_" else CAT["Ranged"]
    u = base_unit(uid, 1, name, TEAM_ENEMY, 0, cat, name, rng, hp, dmg, aspd, mspd, proj, target, aoe, 1.0)
    u["displayName"] = title
    u["displayDescription"] = title + " of the dark horde."
    if name == "EnemyBoss":
        u["ability"] = PA["CritChance"]
        u["abilityValue"] = 0.1
        u["abilityDisplayName"] = "Crit Chance"
    if name == "EnemySummoner":
        u["ability"] = PA["Spawn"]
        u["cooldownType"] = TIME
        u["cooldownValue"] = 6000
        u["context"] = unit_id("EnemyMinion", 1)
        u["abilityValue"] = 3
        u["abilityDisplayName"] = "Raise Runts"
    units.append(u)
put(COLL + "UnitCollection", {"unitSourceData": units})
units_by_id = {u["id"]: u for u in units}

# ---------------------------------------------------------------- unlock plan
# Item slots in the order a player meets them; magic arrives with chapter two.
ITEM_UNLOCK = {"MeleeUnit": None, "MeleeBuff": 101, "RangedUnit": 102, "MeleeGem": 103,
               "RangedBuff": 103, "SupportUnit": 104, "RangedGem": 105, "SupportBuff": 106,
               "SupportGem": 107, "Blessing": 110, "MagicUnit": 201, "MagicBuff": 202, "MagicGem": 203}
FEATURES = [("AutoSummon", 105, True), ("IdleRewards", 103, True), ("ExtraSummon", 108, True),
            ("Dungeons", 110, True), ("Heroes", 205, True), ("FirstSlot", 205, False),
            ("SecondSlot", 208, False), ("ThirdSlot", 303, False), ("FourthSlot", 307, False),
            ("MetaUpgrade", 206, False), ("Talents", 203, True)]
DUNGEON_UNLOCK = {"Resources": 110, "Heroes": 206, "Talents": 204}
BUFF_UNLOCK = {}  # "<ItemType>_<ActionType>" -> stage

# ---------------------------------------------------------------- cards
cards = []
next_id = [10]


def add_card(item_type, name, target, visual, action, value, tier, smin, smax, weight, desc):
    sell_min = 5 * tier
    cards.append({
        "id": next_id[0], "type": ITEM[item_type], "name": name, "target": CAT[target], "visual": visual,
        "actionType": ACT[action], "actionValue": value, "tier": tier,
        "statModifierMin": r3(smin), "statModifierMax": r3(smax), "weights": weight,
        "sellValueMin": sell_min, "sellValueMax": sell_min * 4, "quantityMin": 1, "quantityMax": 1,
        "description": desc})
    next_id[0] += 1


BUFFS = {
    "Melee": [("Health", 0.06, None), ("Damage", 0.06, None), ("BlockChance", 0.015, 106),
              ("DamageReduction", 0.02, 109)],
    "Ranged": [("Damage", 0.06, None), ("AttackSpeed", 0.04, None), ("CritChance", 0.015, 107),
               ("PierceChance", 0.015, 202)],
    "Support": [("Health", 0.06, None), ("AttackSpeed", 0.04, None), ("DoubleAttackChance", 0.015, 109)],
    "Magic": [("Damage", 0.07, None), ("AttackSpeed", 0.04, None), ("CritChance", 0.015, 204)],
}
BLESSINGS = [("Damage", 0.04, None), ("Health", 0.04, None), ("EnemyDebuff", 0.02, 201)]
for cat in ["Melee", "Ranged", "Support", "Magic"]:
    kinds = [a for a in ALLIES if a[1] == cat]
    for t in range(1, ALLY_TIERS + 1):
        for k in kinds:
            add_card(cat + "Unit", k[2] + ROMAN[t - 1], cat, k[0], "Spawn", unit_id(k[0], t), t,
                     1.0 + 0.1 * (t - 1), 1.5 + 0.15 * (t - 1), 100 if k[13] is None or k is kinds[0] else 60,
                     "Fields the %s." % (k[2] + ROMAN[t - 1]))
    for t in range(1, ALLY_TIERS + 1):
        # Gem cards add copies: the rounded-up modifier is the number of extra units.
        add_card(cat + "Gem", "%s Gem%s" % (cat, ROMAN[t - 1]), cat, "Card_%sGem" % cat, "Gem", 0, t,
                 0.5 + 0.5 * (t - 1), 1.0 + 0.5 * (t - 1), 100,
                 "Adds copies of the %s units and strengthens them." % cat.lower())
    for t in range(1, ALLY_TIERS + 1):
        for (action, per_tier, unlock) in BUFFS[cat]:
            if unlock:
                BUFF_UNLOCK["%sBuff_%s" % (cat, action)] = unlock
            add_card(cat + "Buff", "%s %s%s" % (cat, split_camel(action), ROMAN[t - 1]), cat,
                     "Card_%s%s" % (cat, action), action, 0, t, per_tier * t, per_tier * t * 1.6,
                     100 if unlock is None else 70,
                     "Raises the %s of %s units." % (split_camel(action).lower(), cat.lower()))
for t in range(1, ALLY_TIERS + 1):
    for (action, per_tier, unlock) in BLESSINGS:
        if unlock:
            BUFF_UNLOCK["Blessing_%s" % action] = unlock
        add_card("Blessing", "Blessing of %s%s" % (split_camel(action), ROMAN[t - 1]), "All",
                 "Card_Blessing%s" % action, action, 0, t, per_tier * t, per_tier * t * 1.6,
                 100 if unlock is None else 70,
                 "Weakens every enemy." if action == "EnemyDebuff" else "Raises the %s of the whole army." % action.lower())
put(COLL + "ItemsCollection", {"itemsSourceData": cards})

# ---------------------------------------------------------------- campaign
CHAPTERS = ["The Greenmarch", "Ashen Valley", "The Frozen Crown"]
STAGE_NAMES = [
    ["Farmstead", "Old Mill", "Border Road", "Watchtower", "Quiet Ford", "Thornwood", "Shepherd Hills",
     "Broken Bridge", "Stone Gate", "Raider Camp"],
    ["Cinder Road", "Smoke Pass", "Charred Grove", "Ember Mines", "Lava Steps", "Ash Fields",
     "Burning Keep", "Slag Pits", "Obsidian Hall", "Warlord's Forge"],
    ["Frost Trail", "Icefall", "Rime Woods", "Glacier Steps", "Whiteout", "Crystal Caves",
     "Frozen Lake", "Pale Citadel", "Throne Stair", "The Frozen Crown"],
]
# Enemy kinds as the campaign brings them in (stage number from 1).
ENEMY_FROM = {"EnemyMinion": 1, "EnemyMelee": 3, "EnemyRanged": 4, "EnemyTank": 7, "EnemyAssassin": 11,
              "EnemyBomber": 14, "EnemySummoner": 21, "EnemyBoss": 10}
ENEMY_WEIGHT = {"EnemyMinion": 1.0, "EnemyMelee": 1.0, "EnemyRanged": 0.8, "EnemyTank": 0.35,
                "EnemyAssassin": 0.5, "EnemyBomber": 0.3, "EnemySummoner": 0.25}
stages, waves, chapters, item_levels = [], [], [], []
rewards = []


def reward(rid, name, rtype, lo=0, hi=0, rlist=None, weights=None):
    rewards.append({"id": rid, "name": name, "rewardList": rlist or [],
                    "weights": [{"Weight": w, "index": i} for (i, w) in (weights or [])],
                    "rewardType": rtype, "minRewardCount": lo, "maxRewardCount": hi})


PACK, HEROPACK, TOKEN, COINS, SOULS, HERO = 200, 250, 300, 400, 500, 600
for c in range(1, 4):
    # Wave reward, shared out among the wave's enemies: coins and souls.
    reward(100 + c * 10 + 1, "Wave coins ch%d" % c, COINS, 3 * c, 5 * c)
    reward(100 + c * 10 + 2, "Wave souls ch%d" % c, SOULS, 2, 3)
    reward(100 + c * 10, "Wave reward ch%d" % c, PACK, rlist=[100 + c * 10 + 1, 100 + c * 10 + 2])
    # Stage reward: coins, souls, talent tokens, and hero cards from chapter two on.
    parts = [200 + c * 10 + 1, 200 + c * 10 + 2, 200 + c * 10 + 3]
    reward(200 + c * 10 + 1, "Stage coins ch%d" % c, COINS, 40 * c, 60 * c)
    reward(200 + c * 10 + 2, "Stage souls ch%d" % c, SOULS, 4 + c, 6 + c)
    reward(200 + c * 10 + 3, "Stage tokens ch%d" % c, TOKEN, 1, 1 + c)
    if c >= 2:
        reward(200 + c * 10 + 4, "Stage hero cards ch%d" % c, HERO, 2 * c, 3 * c)
        parts.append(200 + c * 10 + 4)
    reward(200 + c * 10, "Stage reward ch%d" % c, PACK, rlist=parts)

def enemy_growth(k, first_chapter, later):
    """Enemy strength by stage number: a steeper climb through the first chapter, where the
    army grows fastest as its slots open, then a gentler one."""
    return first_chapter ** (min(k, 10) - 1) * later ** max(k - 10, 0)


stage_number = 0
for c in range(1, 4):
    ch_stages = []
    for n in range(1, 11):
        stage_number += 1
        k = stage_number
        sid = c * 100 + n
        ch_stages.append(sid)
        wave_ids = []
        for w in range(1, 6):
            wid = sid * 10 + w
            wave_ids.append(wid)
            budget = 2.0 + 0.55 * (k - 1) + 0.45 * (w - 1)  # enemy count, rising through the campaign
            kinds = [e for e in ENEMY_WEIGHT if ENEMY_FROM[e] <= k]
            total_w = sum(ENEMY_WEIGHT[e] for e in kinds)
            enemies = []
            for e in kinds:
                q = int(round(budget * ENEMY_WEIGHT[e] / total_w))
                if e in ("EnemySummoner", "EnemyTank", "EnemyBomber") and ENEMY_FROM[e] == k and w < 3:
                    q = 0  # a new heavy kind shows up from the middle of its first stage
                if q > 0:
                    enemies.append({"enemyId": enemy_ids[e], "enemyQuantity": q, "unitType": UT[e]})
            if not enemies:
                enemies.append({"enemyId": enemy_ids["EnemyMinion"], "enemyQuantity": 2, "unitType": UT["EnemyMinion"]})
            if n == 10 and w == 5:
                enemies.append({"enemyId": enemy_ids["EnemyBoss"], "enemyQuantity": 1, "unitType": UT["EnemyBoss"]})
            waves.append({"id": wid, "progress": w, "stage": sid, "enemies": enemies,
                          "rewardModifier": r2(1 + 0.1 * (w - 1)), "damageModifier": r2(1 + 0.04 * (w - 1)),
                          "healthModifier": r2(1 + 0.05 * (w - 1)), "finishRewardID": 100 + c * 10})
        stages.append({"id": sid, "progress": k, "chapter": c, "name": STAGE_NAMES[c - 1][n - 1],
                       "visual": "Stage_Ch%d" % c, "stageBG": "Stage_Ch%d_BG" % c,
                       "stageBottomBG": "Stage_Ch%d_Ground" % c, "waves": wave_ids,
                       "enemiesHealth": r3(enemy_growth(k, 1.31, 1.09) * 1.25 ** (c - 1)),
                       "enemiesDamage": r3(enemy_growth(k, 1.17, 1.07) * 1.15 ** (c - 1)),
                       "rewardModifier": r2(1 + 0.1 * (k - 1)), "rewardID": 200 + c * 10})
        # Card levels by rarity climb slowly with the stage; each rarity sits a step above the last.
        base = 1 + (k - 1) // 2
        row = {"stageID": sid}
        for i, rn in enumerate(RARITIES):
            lo = min(base + 2 * i, 60)
            row[rn.lower() + "Min"] = lo
            row[rn.lower() + "Max"] = min(lo + 3, 60)
        item_levels.append(row)
    chapters.append({"id": c, "progress": c, "name": CHAPTERS[c - 1], "stages": ch_stages})
put(COLL + "StagesCollection", {"stagesSourceData": stages})
put(COLL + "WavesCollection", {"wavesSourceData": waves})
put(COLL + "ChapterCollection", {"chaptersSourceData": chapters})
put(COLL + "ItemLevelsCollection", {"itemLevelsData": item_levels})

# ---------------------------------------------------------------- dungeons and their rewards
DUNGEON_LINES = [(10, "Resources", "Gold Vault"), (20, "Heroes", "Hall of Heroes"), (30, "Talents", "Sage Library")]
dungeons = []
# Hero cards per hero pack roll, and the pack itself (the pack count is rolled from min to max - 1).
reward(330, "Hero card roll", HERO, 2, 4)
for (dtype, line, title) in DUNGEON_LINES:
    for n in range(1, 11):
        did = dtype * 100 + n
        rid = 400 + dtype + n
        if line == "Resources":
            reward(500 + dtype + n, "Vault coins %d" % n, COINS, 150 * n, 220 * n)
            reward(600 + dtype + n, "Vault souls %d" % n, SOULS, 6 + n, 10 + 2 * n)
            if n % 2 == 0:
                # Even vaults pay one of the two, weighted towards coins.
                reward(rid, title + " %d" % n, PACK, rlist=[500 + dtype + n, 600 + dtype + n], weights=[(0, 70), (1, 30)])
            else:
                reward(rid, title + " %d" % n, PACK, rlist=[500 + dtype + n, 600 + dtype + n])
        elif line == "Heroes":
            reward(rid, title + " %d" % n, HEROPACK, 2 + n // 3, 4 + n // 3, rlist=[330])
        else:
            reward(rid, title + " %d" % n, TOKEN, 2 + n, 4 + 2 * n)
        kinds = ["EnemyMelee", "EnemyRanged", "EnemyTank", "EnemyAssassin"]
        enemies = [{"enemyId": enemy_ids[e], "enemyQuantity": 2 + n // (2 + i), "unitType": UT[e]}
                   for i, e in enumerate(kinds)]
        if n == 10:
            enemies.append({"enemyId": enemy_ids["EnemyBoss"], "enemyQuantity": 1, "unitType": UT["EnemyBoss"]})
        dungeons.append({"id": did, "progress": n, "dungeonType": dtype, "dungeonDisplayName": "%s %d" % (title, n),
                         "enemies": enemies, "rewardModifier": r2(1 + 0.15 * (n - 1)),
                         "damageModifier": r3(1.3 * 1.12 ** (n - 1)), "healthModifier": r3(1.4 * 1.15 ** (n - 1)),
                         "finishRewardID": rid})
put(COLL + "DungeonCollection", {"dungeonSourceData": dungeons})
# Daily dungeon entries per line; a line holds at most MAX_DUNGEON_KEYS (the dungeon cards show
# "x/2"), so no refill rolls more.
MAX_DUNGEON_KEYS = 2
reward(800, "Golden keys", 800, 2, MAX_DUNGEON_KEYS)
reward(810, "Blue keys", 810, 2, MAX_DUNGEON_KEYS)
reward(820, "Red keys", 820, 1, MAX_DUNGEON_KEYS)
rewards.sort(key=lambda r: r["id"])
put(COLL + "RewardsCollection", {"rewardCollection": rewards})

# ---------------------------------------------------------------- heroes' ladders
ladders = []
HERO_PRICES = [5, 10, 20, 30, 45, 60, 80, 100, 130, 160]
for (name, melee, proj, ability, cd, val, ctx, per, hp, dmg, aspd, rng, rarity, unlock) in HEROES:
    for lvl in range(1, HERO_LEVELS + 1):
        tier = 1 if lvl <= 3 else 2 if lvl <= 6 else 3
        ladders.append({"ID": UT[name] * 100 + lvl, "Name": split_camel(name), "Price": HERO_PRICES[lvl - 1],
                        "Parent": UT[name], "Category": CAT["Hero"], "Level": lvl, "Tier": tier,
                        "Visual": name, "Icon": "Icon_" + name, "statModifier": r2(0.1 * (lvl - 1)),
                        "Rarity": rarity, "DisplayName": split_camel(name),
                        "DisplayDesc": "The %s leads from the front." % split_camel(name),
                        "AbilityName": split_camel(ability), "AbilityDesc": HERO_TEXT[ability] + "."})
put(COLL + "HeroUpgradeCollection", {"heroUpgradeCollection": ladders})

# ---------------------------------------------------------------- altar
TIER_CHANCES = [
    [80, 20, 0, 0, 0, 0, 0, 0], [65, 30, 5, 0, 0, 0, 0, 0], [50, 35, 13, 2, 0, 0, 0, 0],
    [40, 35, 18, 6, 1, 0, 0, 0], [30, 35, 22, 10, 3, 0, 0, 0], [22, 32, 25, 14, 6, 1, 0, 0],
    [15, 28, 27, 18, 9, 3, 0, 0], [10, 23, 27, 21, 12, 6, 1, 0], [6, 18, 26, 23, 15, 9, 3, 0],
    [4, 13, 23, 25, 18, 11, 5, 1], [2, 9, 19, 25, 21, 14, 7, 3], [1, 6, 15, 23, 23, 17, 10, 5],
]
# One look per rarity: the n-th run of equal looks stands for rarity n.
ALTAR_LOOKS = ["Stone", "Stone", "Bronze", "Bronze", "Silver", "Silver", "Gold", "Gold", "Jade", "Ruby",
               "Void", "Celestial"]
ALTAR_COLOURS = {"Stone": "#9E9E9E", "Bronze": "#B87333", "Silver": "#C0C0C0", "Gold": "#FFC107",
                 "Jade": "#00A86B", "Ruby": "#E0115F", "Void": "#5E35B1", "Celestial": "#4FC3F7"}
altar = []
for lvl in range(1, 13):
    altar.append({"id": lvl, "level": lvl, "visual": "Altar_" + ALTAR_LOOKS[lvl - 1],
                  "upgradePrice": 0 if lvl == 1 else int(round(150 * 1.8 ** (lvl - 2), -1)),
                  "upgradeDuration": int(30 * 2 ** (lvl - 1)) if lvl < 12 else 0,
                  "tierChances": TIER_CHANCES[lvl - 1]})
put(COLL + "AltarStatsCollection", {"altarStatsSourceData": altar})
looks = []
for look in dict.fromkeys(ALTAR_LOOKS):
    looks.append({"name": "Altar_" + look, "altarBaseActive": look != "Stone",
                  "altarBaseSprite": "AltarBase_" + look, "altarSprite": "Altar_" + look,
                  "altarColor": ALTAR_COLOURS[look]})
put(COLL + "AltarVisualCollection", {"altarVisualsSourceData": looks})
put(COLL + "AltarIconCollection", {"altarIcons": {"Altar_" + l: "Icon_Altar_" + l for l in dict.fromkeys(ALTAR_LOOKS)}})

# ---------------------------------------------------------------- talents
# id, row, position, kind, max level, bonus per level, price, parents, text
TALENTS = [
    (1, 0, 0, 1, 5, 0.03, 1, [], "Raise the damage of every unit by {0}"),
    (2, 1, -1, 11, 5, 0.04, 1, [1], "Raise melee damage by {0}"),
    (3, 1, 0, 2, 5, 0.03, 1, [1], "Raise the health of every unit by {0}"),
    (4, 1, 1, 21, 5, 0.04, 1, [1], "Raise ranged damage by {0}"),
    (5, 2, -1, 10, 5, 0.05, 2, [2], "Raise melee health by {0}"),
    (6, 2, 0, 41, 5, 0.04, 2, [3], "Raise support damage by {0}"),
    (7, 2, 1, 20, 5, 0.05, 2, [4], "Raise ranged health by {0}"),
    (8, 3, -1, 12, 5, 0.01, 2, [5], "Raise melee block chance by {0}"),
    (9, 3, 0, 40, 5, 0.05, 2, [6], "Raise support health by {0}"),
    (10, 3, 1, 22, 5, 0.01, 2, [7], "Raise ranged extra attack chance by {0}"),
    (11, 4, -1, 13, 2, 1, 4, [8], "Raise the melee unit count by {0}"),
    (12, 4, 0, 42, 5, 0.03, 3, [9], "Raise support attack speed by {0}"),
    (13, 4, 1, 23, 2, 1, 4, [10], "Raise the ranged unit count by {0}"),
    (14, 5, -1, 31, 5, 0.04, 3, [11], "Raise magic damage by {0}"),
    (15, 5, 0, 3, 5, 0.01, 3, [12], "Raise the critical chance of every unit by {0}"),
    (16, 5, 1, 30, 5, 0.05, 3, [13], "Raise magic health by {0}"),
    (17, 6, -1, 32, 5, 0.05, 3, [14], "Raise the power of magic statuses by {0}"),
    (18, 6, 0, 43, 2, 1, 5, [15], "Raise the support unit count by {0}"),
    (19, 6, 1, 33, 2, 1, 5, [16], "Raise the magic unit count by {0}"),
    (20, 7, -1, 45, 5, 0.05, 4, [17], "Raise hero damage by {0}"),
    (21, 7, 0, 4, 5, 0.05, 4, [18], "Raise critical damage by {0}"),
    (22, 7, 1, 44, 5, 0.05, 4, [19], "Raise hero health by {0}"),
]
TALENT_NAMES = {1: "AllDamage", 2: "AllHealth", 3: "AllCrit", 4: "AllCritDamage", 10: "MeleeHealth",
                11: "MeleeDamage", 12: "MeleeBlockChance", 13: "MeleeCount", 20: "RangedHealth",
                21: "RangedDamage", 22: "RangedExtraAttackChance", 23: "RangerCount", 30: "MageHealth",
                31: "MageDamage", 32: "MageStatusPower", 33: "MageCount", 40: "SupportHealth",
                41: "SupportDamage", 42: "SupportAttackSpeed", 43: "SupportCount", 44: "HeroHealth",
                45: "HeroDamage"}
talents = []
for (tid, row, pos, kind, mx, bonus, price, parents, text) in TALENTS:
    talents.append({"ID": tid, "ParentTalentId": parents, "RowIndex": row, "Position": pos, "Type": kind,
                    "Icon": "Talent_" + TALENT_NAMES[kind], "MaxLevel": mx, "BonusValue": bonus, "Price": price,
                    "Description": text + ".", "CompareDescription": "Next level: {0}"})
put(COLL + "TalentCollection", {"talentSourceData": talents})

# ---------------------------------------------------------------- unlock gates
unlocks = []
for it, st in ITEM_UNLOCK.items():
    # The first slot carries a row too, open from the start (stage 0) and never announced.
    unlocks.append({"contentType": 10, "contentValue": it, "unlockType": 10, "unlockValue": st or 0,
                    "showUnlockWindow": st is not None})
for name, st in unit_unlock.items():
    unlocks.append({"contentType": 20, "contentValue": name, "unlockType": 10, "unlockValue": st,
                    "showUnlockWindow": False})
for name, st, show in FEATURES:
    unlocks.append({"contentType": 30, "contentValue": name, "unlockType": 10, "unlockValue": st,
                    "showUnlockWindow": show})
for name, st in DUNGEON_UNLOCK.items():
    unlocks.append({"contentType": 40, "contentValue": name, "unlockType": 10, "unlockValue": st,
                    "showUnlockWindow": True})
for name, st in BUFF_UNLOCK.items():
    unlocks.append({"contentType": 50, "contentValue": name, "unlockType": 10, "unlockValue": st,
                    "showUnlockWindow": False})
put(COLL + "UnlockableCollection", {"Unlockables": unlocks})

# ---------------------------------------------------------------- settings
settings = {
    "TickRate": 0.5, "BaseCritDamage": 1.5, "BaseUnitSpeed": 2, "BaseArmyTier": 1, "BaseGameSpeed": 1.0,
    "InitialSoulCount": 10, "DungeonResetCooldown": 43200,
    "SkillFormatString": "<color=#FFD54F>{0}</color>",
    "MeleeUnitDropWeight": 14, "MeleeUtilityDropWeight": 10, "RangedUnitDropWeight": 12,
    "RangedUtilityDropWeight": 9, "SupportUnitDropWeight": 10, "SupportUtilityDropWeight": 8,
    "MagicUnitDropWeight": 10, "MagicUtilityDropWeight": 8, "BlessingDropWeight": 5,
    "MeleeGemDropWeight": 7, "RangedGemDropWeight": 6, "SupportGemDropWeight": 5, "MagicGemDropWeight": 5,
    "MaxItemLvl": 60, "IdleCoinChapterMultiplier": 1.5, "MaxRewardTime": 28800, "UpdateCooldown": 5,
    "CoinRewardPerHour": 60, "SoulRewardPerHour": 12, "TalentRewardPerHour": 2, "HeroCardRewardPerHour": 4,
    "OfflineRewardOpeningThreshold": 300, "BattleTransitionDuration": 2,
    "MeleeUnitMax": 0, "MeleeUtilityMax": 0, "RangedUnitMax": 0, "RangedUtilityMax": 0, "MagicUnitMax": 1,
    "MagicUtilityMax": 1, "SupportUnitMax": 0, "SupportUtilityMax": 0, "BlessingMax": 1,
    "AbilityResetCD": 1500, "MeleeGemMax": 0, "RangedGemMax": 0, "SupportGemMax": 0, "MagicGemMax": 1,
    "ItemLevelStartingWeight": 100, "ItemLevelWeightDecreasingAmount": 20,
}
put(COLL + "SettingsCollection", settings)
put(COLL + "AllyFormationCollection", {"bottomYLimit": -5.0, "topYLimit": 11.0, "categoryGap": -7.0,
                                        "noise": 0.6, "minYStepDivider": 5})
put(COLL + "EnemyProjectileCollection", {"enemyProjectiles": [
    {"projectileType": v, "Projectile": "Prefabs/Projectiles/" + k} for k, v in PROJ.items() if v]})

# ---------------------------------------------------------------- icons
all_visuals = list(dict.fromkeys(u["visual"] for u in units))
put(COLL + "UnitIconCollection", {"unitIcons": {v: "Icon_" + v for v in all_visuals}})
put(COLL + "CatapultProjectileCollection", {"projectilCollection": {v: "Shot_" + v for v in melee_visuals}})
put(COLL + "UnitCategoryIconCollection", {"categoryIcons": {c + "Unit": "Icon_Category_" + c for c in CAT}})
put(COLL + "AbilityIconCollection", {"abilityIcons": {
    (k if k != "None_" else "None"): "Icon_Ability_" + (k if k != "None_" else "None") for k in PA}})
utility_icons = {}
for cd in cards:
    if cd["actionType"] != ACT["Spawn"]:
        utility_icons[cd["visual"]] = "Icon_" + cd["visual"]
for t in talents:
    utility_icons[t["Icon"]] = "Icon_" + t["Icon"]
put(COLL + "UtilityCardIconCollection", {"utilityCardIcons": utility_icons})
REWARD_NAMES = ["Pack", "HeroPack", "TalentToken", "Coins", "Souls", "Hero", "KeyGolden", "KeyBlue", "KeyRed"]
reward_icons = {n: "Icon_Reward_" + n for n in REWARD_NAMES}
for h in HEROES:
    reward_icons[h[0]] = "Icon_Card_" + h[0]
put(COLL + "RewardIconCollection", {"rewardIcons": reward_icons})
put(COLL + "BossPortraitCollection", {"bossPortraits": [{"Key": enemy_ids["EnemyBoss"], "Value": "Portrait_EnemyBoss"},
                                                         {"Key": enemy_ids["EnemyTank"], "Value": "Portrait_EnemyTank"}]})
put(COLL + "DungeonEndBackgroundCollection", {
    "winBackgrounds": [{"Key": d, "Value": "DungeonWin_" + n} for (d, n, _) in DUNGEON_LINES],
    "loseBackgrounds": [{"Key": d, "Value": "DungeonLose_" + n} for (d, n, _) in DUNGEON_LINES]})

# ---------------------------------------------------------------- colours and texts
RARITY_COLOURS = ["#9E9E9E", "#4CAF50", "#2196F3", "#9C27B0", "#FF9800", "#F44336", "#00BCD4", "#FFD700"]


def shade(hexc, f):
    v = [int(hexc[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(x * f))) for x in v)


item_colours = [{"Key": i + 1, "Value": {"backgroundColor": shade(c, 0.55), "shineColor": shade(c, 1.3),
                                         "frameColor": c}} for i, c in enumerate(RARITY_COLOURS)]
altar_colours = [{"Key": i + 1, "Value": {"backgroundColor": shade(c, 0.4), "shineColor": shade(c, 1.2),
                                          "frameColor": shade(c, 0.9)}} for i, c in enumerate(RARITY_COLOURS)]
HERO_COLOURS = ["#2E7D32", "#546E7A", "#C62828", "#8D6E63", "#6D4C41", "#FFF176", "#00897B", "#D84315",
                "#558B2F", "#7E57C2", "#1E88E5", "#4DD0E1", "#B71C1C", "#37474F"]
put(COLL + "ProjectColorCollection", {
    "itemColors": item_colours, "altarColors": altar_colours,
    "buttonColors": [{"buttonType": 1, "color": "#FBC02D"}, {"buttonType": 2, "color": "#43A047"},
                     {"buttonType": 3, "color": "#E53935"}, {"buttonType": 4, "color": "#1E88E5"},
                     {"buttonType": 5, "color": "#8E24AA"}, {"buttonType": 6, "color": "#212121"}],
    "rewardBgColors": [{"Key": k, "Value": c} for k, c in [(200, "#795548"), (250, "#7E57C2"), (300, "#26A69A"),
                                                             (400, "#FFB300"), (500, "#7C4DFF"), (600, "#EC407A"),
                                                             (800, "#FFD54F"), (810, "#42A5F5"), (820, "#EF5350")]],
    "heroColors": [{"Key": UT[h[0]], "Value": HERO_COLOURS[i]} for i, h in enumerate(HEROES)],
    "unitCategoryColors": [{"Key": v, "Value": c} for v, c in zip(CAT.values(), ["#E57373", "#81C784", "#FFF176",
                                                                                 "#64B5F6", "#FFB74D", "#A1887F", "#E0E0E0"])],
    "SliderOffColor": "#616161", "SliderOnColor": "#66BB6A", "lockedSlotColor": "#424242",
    "unlockedSlotColor": "#FFFFFF", "inactiveButtonColor": "#757575"})
put(COLL + "ProjectTextCollection", {"skillRarityTexts": [{"rarityId": (i + 1) * 100, "rarityText": n}
                                                          for i, n in enumerate(RARITIES)]})

# ---------------------------------------------------------------- effects, floating numbers, sounds
VFX = [("GrenadeExplode", 50), ("Poison", 155), ("ThunderStormCloud", 167), ("ThunderStormStrike", 168),
       ("Slam", 171), ("HeadshotMark", 173), ("StarFall", 174), ("StarFallHit", 175), ("Pindown", 176),
       ("NatureShotExplosion", 188), ("GrenaiderExplosion", 191), ("Blizzard", 192), ("ArcaneOrbHit", 193),
       ("Heal", 200), ("CatapultHit", 300), ("FireballHit", 301), ("UnitUpgrade", 302), ("BomberExplosion", 406),
       ("ArrowRain", 409), ("ArrowRainLanding", 410), ("Haste", 411), ("FireballExplosion", 414),
       ("Freeze", 415), ("PriestHeal", 416), ("Revive", 417), ("Meteor", 418)]
put("Settings/VFXSystemSettings", {"vfxPairs": [
    {"type": v, "asset": "Prefabs/VFX/Particles/" + n, "vfxObject": "Prefabs/VFX/" + n, "renderMode": 0,
     "lineVfxObject": "", "lineMaterial": "", "lineWidth": 0.1, "lineLifetime": 0.2, "lineWidthCurve": None,
     "lineGradient": None, "lineColor": "#FFFFFF"} for (n, v) in VFX]})
put("Prefabs/FloatingText", {
    "moveSpeed": 2.5,
    "standardDamageColor": "#FFFFFF", "criticalDamageColor": "#FF5252", "fortDamageColor": "#FFAB40",
    "dodgeColor": "#B0BEC5", "healColor": "#69F0AE", "poisonDamageColor": "#B2FF59", "gatherColor": "#FFD740",
    "gemPickUpColor": "#40C4FF", "xpColor": "#E040FB",
    "smallerSize": 4.0, "standardSize": 5.0, "healingSize": 4.5, "biggerSize": 6.0, "criticalSize": 7.0})
SOUNDS = [("None", 0), ("Battle", 1), ("Menu", 2)]
for i, n in enumerate(["Btn_Click", "Btn_Back", "Lose", "NewSkillCard", "SkillSelect", "SkillShow", "Win", "Unlock_New"]):
    SOUNDS.append((n, 100 + i))
for i, n in enumerate(["StoneHit", "GoblinDagger", "Hit", "Station", "GemMined", "MergeCart", "CashIn", "Summon",
                       "SpinSwing", "Explosion", "SniperShot", "GunnerShot", "Needle", "Heal", "SnowBallHit", "Throw",
                       "Cannon", "KnightSpin", "Critical", "CrosshairAppearing", "MeteorLanding", "MeteorHit",
                       "PoisonWave", "CrystalBreak", "LightningStrike", "ThunderCloud", "Freeze", "Revive",
                       "UnitUpgrade", "TalentUpgrade", "Sell"]):
    SOUNDS.append((n, 128 + i))
for i, n in enumerate(["BowShot", "CatapultHit", "FireballHit", "FireballShot", "HitBlock", "SwordSwing", "UnitSpawn",
                       "WaveStart", "WaveWin", "SwordHit", "CartSpawn"]):
    SOUNDS.append((n, 300 + i))
LOOPING = {"KnightSpin", "CrosshairAppearing", "ThunderCloud", "MeteorLanding"}
bg, ui, fx = [], [], []
for n, v in SOUNDS:
    if v == 0:
        continue
    row = {"clip": "sfx_" + n.lower(), "clipTypes": [v], "category": 3, "volume": 0.8, "priority": 128,
           "isLooping": n in LOOPING, "minPitch": 0.95, "maxPitch": 1.05}
    if v < 100:
        row.update(clip="music_" + n.lower(), category=1, volume=0.5, priority=0, isLooping=True, minPitch=1.0, maxPitch=1.0)
        bg.append(row)
    elif v < 128:
        row.update(clip="ui_" + n.lower(), category=2, volume=0.9, minPitch=1.0, maxPitch=1.0)
        ui.append(row)
    else:
        fx.append(row)
put("Data/SO/SoundClipsCollection", {"BackgroundSoundClips": bg, "UISoundClips": ui, "EffectsSoundClips": fx})

# ---------------------------------------------------------------- animation clips of every unit kind
controllers = []
TRIGGERS = ["IdleTrigger", "WalkTrigger", "AttackTrigger", "DeathTrigger", "CheeringTrigger", "ShieldTrigger",
            "SpecialAttackTrigger", "SpecialTrigger"]
for u in units:
    if u["tier"] != 1:
        continue
    kind = [k for k, v in UT.items() if v == u["type"]][0]
    attack_len = 0.6 if u["projectile"] == 0 else 0.7
    spin = u["ability"] == PA["SwordSpin"]
    # Riders lower their lances a stride into the walk: from then on the charge is on and a
    # rider that runs into an enemy knocks it back; leaving the walk ends the charge.
    charge = kind in ("Horseman", "Lancer")
    states = [
        {"name": "Idle", "clip": {"name": kind + "_Idle", "length": 1.0, "loop": True, "events": []},
         "trigger": "IdleTrigger", "canRetrigger": False, "speedParameter": "", "next": ""},
        {"name": "Walk", "clip": {"name": kind + "_Walk", "length": 0.8, "loop": True,
                                  "events": [{"time": 0.2, "function": "ChargeEnabled"}] if charge else []},
         "trigger": "WalkTrigger", "canRetrigger": False, "speedParameter": "", "next": ""},
        {"name": "Attack", "clip": {"name": kind + "_Attack", "length": attack_len, "loop": False,
                                    "events": [{"time": 0.05, "function": "OnAttackBegin"},
                                               {"time": r2(attack_len * 0.55), "function": "OnAttack"}]},
         "trigger": "AttackTrigger", "canRetrigger": True, "speedParameter": "AttackSpeedMultiplier", "next": "Idle"},
        {"name": "Death", "clip": {"name": kind + "_Death", "length": 0.7, "loop": False,
                                   "events": [{"time": 0.6, "function": "OnDeath"}]},
         "trigger": "DeathTrigger", "canRetrigger": False, "speedParameter": "", "next": ""},
        {"name": "Cheering", "clip": {"name": kind + "_Cheer", "length": 1.2, "loop": True, "events": []},
         "trigger": "CheeringTrigger", "canRetrigger": False, "speedParameter": "", "next": ""},
        {"name": "Shield", "clip": {"name": kind + "_Shield", "length": 0.4, "loop": False, "events": []},
         "trigger": "ShieldTrigger", "canRetrigger": True, "speedParameter": "", "next": "Idle"},
        {"name": "SpecialAttack", "clip": {"name": kind + "_SpecialAttack", "length": 0.9, "loop": False,
                                           "events": [{"time": 0.5, "function": "OnSpecialAttack"}]},
         "trigger": "SpecialAttackTrigger", "canRetrigger": True, "speedParameter": "", "next": "Idle"},
        {"name": "Special", "clip": {"name": kind + "_Special", "length": 1.0, "loop": False,
                                     "events": ([{"time": 0.3, "function": "OnSpin"}, {"time": 0.6, "function": "OnSpin"}]
                                                if spin else []) + [{"time": 0.5, "function": "OnSpecialAttack"}]},
         "trigger": "SpecialTrigger", "canRetrigger": True, "speedParameter": "", "next": "Idle"},
    ]
    for s in states:
        s["clip"]["events"].sort(key=lambda e: e["time"])
    controllers.append({"name": kind, "parameters":
                        [{"name": t, "type": 3, "defaultValue": 0} for t in TRIGGERS] +
                        [{"name": "AimX", "type": 0, "defaultValue": 0}, {"name": "AimY", "type": 0, "defaultValue": 0},
                         {"name": "AttackSpeedMultiplier", "type": 0, "defaultValue": 1},
                         {"name": "IsChanneling", "type": 2, "defaultValue": 0},
                         {"name": "SpinCount", "type": 1, "defaultValue": 0}],
                        "states": states, "defaultState": "Idle"})
put("Anim/UnitAnimations", {"controllers": controllers})


# ---------------------------------------------------------------- placeholder art for every name above
def sprite_names():
    names = {}
    for u in units:
        names.setdefault(u["visual"], ("unit", u["category"], u["team"]))
    for d in [files[COLL + n] for n in ["UnitIconCollection", "CatapultProjectileCollection", "UnitCategoryIconCollection",
                                        "AbilityIconCollection", "UtilityCardIconCollection", "AltarIconCollection",
                                        "RewardIconCollection"]]:
        for v in list(d.values())[0].values():
            names.setdefault(v, ("icon",))
    for p in files[COLL + "BossPortraitCollection"]["bossPortraits"]:
        names.setdefault(p["Value"], ("portrait",))
    for key in ("winBackgrounds", "loseBackgrounds"):
        for p in files[COLL + "DungeonEndBackgroundCollection"][key]:
            names.setdefault(p["Value"], ("background",))
    for s in stages:
        names.setdefault(s["visual"], ("icon",))
        names.setdefault(s["stageBG"], ("background",))
        names.setdefault(s["stageBottomBG"], ("ground",))
    for l in looks:
        names.setdefault(l["altarBaseSprite"], ("altar",))
        names.setdefault(l["altarSprite"], ("altar",))
    for h in ladders:
        names.setdefault(h["Visual"], ("unit", 5, 100))
        names.setdefault(h["Icon"], ("icon",))
    # The battle camera's darkening between waves: a plain white square its colour tints.
    names.setdefault("Fx_Darken", ("solid",))
    return names


sprites_path = os.path.join(ROOT, "Art", "Sprites.json")
with open(sprites_path) as f:
    art = json.load(f)
PALETTE = ["#E57373", "#F06292", "#BA68C8", "#9575CD", "#7986CB", "#64B5F6", "#4FC3F7", "#4DD0E1", "#4DB6AC",
           "#81C784", "#AED581", "#DCE775", "#FFF176", "#FFD54F", "#FFB74D", "#FF8A65", "#A1887F", "#90A4AE"]
for i, (name, kind) in enumerate(sorted(sprite_names().items())):
    if name in art["sprites"]:
        continue
    fill = PALETTE[sum(map(ord, name)) % len(PALETTE)]
    letter = [ch for ch in name.split("_")[-1] if ch.isalpha()][:1]
    if kind[0] == "unit":
        shape = "diamond" if kind[2] == TEAM_ENEMY else "circle" if kind[1] in (1, 5) else "triangle" if kind[1] == 2 else "roundedBox"
        e = {"shape": shape, "fill": fill, "outline": shade(fill, 0.4), "letter": "".join(letter), "size": [1.2, 1.2]}
    elif kind[0] == "background":
        e = {"shape": "box", "fill": shade(fill, 0.6), "size": [20.0, 40.0], "pixels": [64, 128]}
    elif kind[0] == "ground":
        e = {"shape": "box", "fill": shade(fill, 0.45), "size": [20.0, 2.0], "pixels": [320, 32]}
    elif kind[0] == "solid":
        e = {"shape": "box", "fill": "#FFFFFF", "size": [1.0, 1.0], "pixels": [8, 8]}
    elif kind[0] == "altar":
        e = {"shape": "roundedBox", "fill": fill, "outline": shade(fill, 0.4), "size": [2.0, 2.0], "pixels": [128, 128]}
    elif kind[0] == "portrait":
        e = {"shape": "circle", "fill": fill, "outline": "#3E0000", "outlineWidth": 5, "letter": "".join(letter), "size": [1.5, 1.5]}
    else:
        e = {"shape": "roundedBox", "fill": fill, "outline": shade(fill, 0.4), "letter": "".join(letter),
             "size": [0.5, 0.5], "pixels": [64, 64]}
    art["sprites"][name] = e

# Every enemy kind's letter is its title's initial (the raider's R, the runt's r ...), so that the
# kinds tell apart in a fight; the warlord is drawn twice the size of the rest.
ENEMY_LETTERS = {"EnemyMelee": "R", "EnemyTank": "B", "EnemyMinion": "r", "EnemyRanged": "T",
                 "EnemyAssassin": "S", "EnemyBomber": "I", "EnemySummoner": "C", "EnemyBoss": "W"}
for name, letter in ENEMY_LETTERS.items():
    art["sprites"][name]["letter"] = letter
art["sprites"]["EnemyBoss"]["size"] = [2.4, 2.4]

# A hero's card icon carries two letters of its name, so that the heroes tell apart from one
# another and from the keys' K on a reward cell.
HERO_CARD_LETTERS = {"Hunter": "Hu", "Knight": "Kn", "Commander": "Co", "Catapult": "Ca", "Ballista": "Ba",
                     "Pope": "Po", "BladeRunner": "BR", "Infernal": "In", "DruidKing": "DK", "Arcane": "Ar",
                     "Zeus": "Ze", "IceCube": "IC", "Spartan": "Sp", "Pirate": "Pi"}
for name, letter in HERO_CARD_LETTERS.items():
    art["sprites"]["Icon_Card_" + name]["letter"] = letter


def dump(path, doc):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


for path, doc in files.items():
    dump(path, doc)
dump("Art/Sprites", art)
print("wrote %d data files, %d sprites" % (len(files) + 1, len(art["sprites"])), file=sys.stderr)
