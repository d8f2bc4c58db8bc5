#!/usr/bin/env python3
"""Builds scripts/schemaupdate/QDataAktar.sql, the brand, model and segment
list of the update window, from the public vehicle lists in ../shared/data.

Brands: the makes below plus DIGER. Models: every model of a listed make in
vehicle_models.csv and vehicle_models_global.csv, upper case, numbered per
brand in name order (brand code + three digits). Segment from the US body
styles: SUV, pickup or van 'E'; coupe or convertible only 'D'; sedan or wagon
'C'; hatchback only 'B'; none known ''. The lists carry no engine volume, so
MOTOR_HACIM is NULL.

usage: dev/make_model_list.py DATA_FOLDER > scripts/schemaupdate/QDataAktar.sql
"""
import csv
import sys
from collections import defaultdict

# make as the data spells it (upper case) -> (brand code, manufacturer name)
BRANDS = {
    "ALFA ROMEO": ("ALFAROMEO", "ALFA ROMEO"), "AUDI": ("AUDI", "AUDI"), "BMW": ("BMW", "BMW"),
    "BYD": ("BYD", "BYD"), "CHERY": ("CHERY", "CHERY"), "CHEVROLET": ("CHEVROLET", "CHEVROLET"),
    "CHRYSLER": ("CHRYSLER", "CHRYSLER"), "CITROËN": ("CITROEN", "CITROËN"), "CUPRA": ("CUPRA", "CUPRA"),
    "DACIA": ("DACIA", "DACIA"), "DAEWOO": ("DAEWOO", "DAEWOO"), "DAIHATSU": ("DAIHATSU", "DAIHATSU"),
    "DODGE": ("DODGE", "DODGE"), "DS AUTOMOBILES": ("DS", "DS AUTOMOBILES"), "FIAT": ("FIAT", "FIAT"),
    "FORD": ("FORD", "FORD"), "GEELY": ("GEELY", "GEELY"), "HONDA": ("HONDA", "HONDA"),
    "HYUNDAI": ("HYUNDAI", "HYUNDAI"), "ISUZU": ("ISUZU", "ISUZU"), "JAGUAR": ("JAGUAR", "JAGUAR"),
    "JEEP": ("JEEP", "JEEP"), "KIA": ("KIA", "KIA"), "LADA": ("LADA", "LADA"), "LANCIA": ("LANCIA", "LANCIA"),
    "LAND ROVER": ("LANDROVER", "LAND ROVER"), "LEXUS": ("LEXUS", "LEXUS"), "MASERATI": ("MASERATI", "MASERATI"),
    "MAZDA": ("MAZDA", "MAZDA"), "MERCEDES-BENZ": ("MERCEDES", "MERCEDES-BENZ"), "MG": ("MG", "MG"),
    "MINI": ("MINI", "MINI"), "MITSUBISHI": ("MITSUBISHI", "MITSUBISHI"), "NISSAN": ("NISSAN", "NISSAN"),
    "OPEL": ("OPEL", "OPEL"), "PEUGEOT": ("PEUGEOT", "PEUGEOT"), "PORSCHE": ("PORSCHE", "PORSCHE"),
    "PROTON": ("PROTON", "PROTON"), "RENAULT": ("RENAULT", "RENAULT"), "SAAB": ("SAAB", "SAAB"),
    "SEAT": ("SEAT", "SEAT"), "SKODA": ("SKODA", "SKODA"), "SMART": ("SMART", "SMART"),
    "SSANGYONG": ("SSANGYONG", "SSANGYONG"), "SUBARU": ("SUBARU", "SUBARU"), "SUZUKI": ("SUZUKI", "SUZUKI"),
    "TATA": ("TATA", "TATA"), "TESLA": ("TESLA", "TESLA"), "TOFAŞ": ("TOFAS", "TOFAS-FIAT"),
    "TOGG": ("TOGG", "TOGG"), "TOYOTA": ("TOYOTA", "TOYOTA"), "VOLKSWAGEN": ("VW", "VOLKSWAGEN"),
    "VOLVO": ("VOLVO", "VOLVO"),
}
SEGMENTS = [("A", "A SEGMENT"), ("B", "B SEGMENT"), ("C", "C SEGMENT"), ("ZZ", "ZZ"), ("D", "D SEGMENT"),
            ("E", "E SEGMENT")]
MODELS_PER_BATCH = 100
NAME_WIDTH = 50


def quoted(text):
    return "'" + text.replace("'", "''") + "'"


def guarded(table, key, columns, values):
    return (f"if not exists (select * from {table} where ({key}={values[0]})) "
            f"INSERT INTO {table} ({','.join(columns)}) VALUES({','.join(values)})")


def segment(styles):
    if styles & {"SUV", "Pickup", "Van/Minivan"}:
        return "E"
    if styles and styles <= {"Coupe", "Convertible"}:
        return "D"
    if styles & {"Sedan", "Wagon"}:
        return "C"
    if styles == {"Hatchback"}:
        return "B"
    return ""


def main(folder):
    models = defaultdict(lambda: defaultdict(set))  # make -> model -> body styles
    with open(f"{folder}/vehicle_models.csv", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            styles = {s for s in row["body_styles"].split(";") if s}
            models[row["make"].upper()][row["model"].upper()[:NAME_WIDTH]] |= styles
    with open(f"{folder}/vehicle_models_global.csv", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            models[row["make"].upper()][row["model"].upper()[:NAME_WIDTH]] |= set()

    assert len(BRANDS) == 53, len(BRANDS)
    brand_rows = [guarded("MARKALAR", "MARKA_KOD", ["MARKA_KOD", "URETICI"], [quoted(c), quoted(n)])
                  for c, n in sorted(BRANDS.values()) + [("DIGER", "DIGER")]]
    model_rows = []
    for make, (code, _) in sorted(BRANDS.items(), key=lambda item: item[1][0]):
        for number, (name, styles) in enumerate(sorted(models[make].items()), start=1):
            assert number <= 999, make
            model_rows.append(guarded(
                "MODEL", "ARC_MODEL_KODU", ["ARC_MODEL_KODU", "ARC_MODEL_ADI", "MARKA", "MODEL", "MOTOR_HACIM"],
                [quoted(f"{code}{number:03d}"), quoted(name), quoted(code), quoted(segment(styles)), "NULL"]))
    segment_rows = [guarded("MODELKOD", "MODEL_KOD", ["MODEL_KOD", "MODEL_AD", "ISCILIK_KOD"],
                            [quoted(c), quoted(n), quoted(c)]) for c, n in SEGMENTS]

    batches = [brand_rows]
    batches += [model_rows[i:i + MODELS_PER_BATCH] for i in range(0, len(model_rows), MODELS_PER_BATCH)]
    batches.append(segment_rows)
    out = sys.stdout
    for batch in batches:
        for row in batch:
            out.write(row + "\n")
        out.write("GO\n")
    print(f"{len(brand_rows)} brands, {len(model_rows)} models, {len(segment_rows)} segments, "
          f"{len(batches)} batches", file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "../shared/data")
