import { memo, useState } from "react";
import { classNames } from "../../../frame/classNames";
import { PrimaryButton, ProgressiveList, TextInputSection, ToolSection } from "../../../frame/widgets";
import { checkPalindrome, type PalindromeCheck, type WordCheck } from "./palindromeChecker";

export default function PalindromeChecker() {
  const [input, setInput] = useState("");
  const [check, setCheck] = useState<PalindromeCheck>();

  return (
    <div className="text-tool">
      <TextInputSection
        label="Input"
        rows={5}
        placeholder="Enter a word or phrase to check... (e.g., 'racecar' or 'A man a plan a canal Panama')"
        value={input}
        onValueChange={setInput}
      />
      <PrimaryButton onClick={() => setCheck(checkPalindrome(input))}>Check</PrimaryButton>
      {check !== undefined && <PalindromeResultSection check={check} />}
    </div>
  );
}

const PalindromeResultSection = memo(function PalindromeResultSection({ check }: { readonly check: PalindromeCheck }) {
  return (
    <ToolSection label="Result">
      <div className={classNames("palindrome-verdict", check.isPalindrome ? "is-palindrome" : "not-palindrome")}>
        <span className="palindrome-verdict-icon">{check.verdict.icon}</span>
        <span className="palindrome-verdict-text">{check.verdict.text}</span>
      </div>
      <p className="palindrome-cleaned">{check.cleanedLine}</p>
      {check.words.length > 0 && (
        <>
          <h3 className="text-subheading">Word-by-Word Analysis</h3>
          <ProgressiveList as="ul" className="word-chips" items={check.words} renderItem={renderWordChip} />
          {check.foundLine !== undefined && <p className="palindrome-found">{check.foundLine}</p>}
        </>
      )}
    </ToolSection>
  );
});

function renderWordChip({ word, isPalindrome }: WordCheck) {
  return <li className={classNames("word-chip", isPalindrome && "palindromic")}>{word}</li>;
}
