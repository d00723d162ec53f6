import { expect, it } from "vitest";
import { checkPalindrome } from "./palindromeChecker";

it("checks the cleaned phrase and each word", () => {
  expect(checkPalindrome("A man, a plan, a canal: Panama")).toEqual({
    isPalindrome: true,
    verdict: { icon: "✅", text: "This IS a palindrome!" },
    cleanedLine: 'Cleaned text: "amanaplanacanalpanama"',
    words: [
      { word: "A", isPalindrome: true },
      { word: "man,", isPalindrome: false },
      { word: "a", isPalindrome: true },
      { word: "plan,", isPalindrome: false },
      { word: "a", isPalindrome: true },
      { word: "canal:", isPalindrome: false },
      { word: "Panama", isPalindrome: false },
    ],
    foundLine: "Found 3 palindromic words: A, a, a",
  });
});

it.each<[string, boolean, string]>([
  ["", true, ""],
  ["?!", true, ""],
  ["Racecar", true, "racecar"],
  ["12 3 21", true, "12321"],
  ["ab", false, "ab"],
  ["Ésö", true, "s"],
  ["Éso", false, "so"],
  ["abca", false, "abca"],
])("‹%s› is a palindrome: %s, cleaned ‹%s›", (text, palindrome, cleaned) => {
  const check = checkPalindrome(text);
  expect(check.isPalindrome).toBe(palindrome);
  expect(check.verdict.text).toBe(palindrome ? "This IS a palindrome!" : "This is NOT a palindrome.");
  expect(check.cleanedLine).toBe(`Cleaned text: "${cleaned}"`);
});

it.each<[string, string[], string | undefined]>([
  ["  racecar  ", [], undefined],
  ["hello world", ["hello", "world"], undefined],
  ["wow noon kayak", ["wow", "noon", "kayak"], "Found 3 palindromic words: wow, noon, kayak"],
  ["level up", ["level", "up"], "Found 1 palindromic word: level"],
])("words of ‹%s›", (text, words, foundLine) => {
  const check = checkPalindrome(text);
  expect(check.words.map((word) => word.word)).toEqual(words);
  expect(check.foundLine).toBe(foundLine);
});
