import { expect, it } from "vitest";
import { generateUuids, uuidQuantity } from "./uuidGenerator";

it.each<[string, number]>([
  ["1", 1],
  ["25", 25],
  ["500", 500],
  ["0", 1],
  ["-5", 1],
  ["abc", 1],
  ["", 1],
  ["9999", 500],
  ["12.7", 12],
])("quantity ‹%s› gives %d", (text, quantity) => {
  expect(uuidQuantity(text)).toBe(quantity);
});

it("generates exactly the quantity of distinct lower-case version 4 UUIDs", () => {
  const uuids = generateUuids(500);
  expect(uuids).toHaveLength(500);
  expect(new Set(uuids).size).toBe(500);
  for (const uuid of uuids) expect(uuid).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
  expect(generateUuids(1)).toHaveLength(1);
});
