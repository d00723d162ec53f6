import { expect, it } from "vitest";
import { INITIAL_SETTINGS, mockupSize } from "./mockup";

it.each<[number, number, number, { width: number; height: number }]>([
  [800, 600, INITIAL_SETTINGS.padding, { width: 880, height: 720 }],
  [800, 600, 0, { width: 800, height: 640 }],
  [1, 1, 200, { width: 401, height: 441 }],
])(
  "a %i × %i screenshot with padding %i",
  (width, height, padding, expected) => {
    expect(mockupSize(width, height, padding)).toEqual(expected);
  },
);
