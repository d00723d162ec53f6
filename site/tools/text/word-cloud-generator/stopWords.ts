/** Words never counted in a word cloud. */
export const stopWords: ReadonlySet<string> = new Set([
  "the", "a", "an", "is", "are", "was", "were", "am", "be", "been", "being", "and", "or", "but", "in", "on",
  "at", "to", "for", "of", "with", "by", "it", "its", "this", "that", "these", "those", "i", "me", "my", "we",
  "our", "you", "your", "he", "him", "his", "she", "her", "they", "them", "their", "what", "which", "who",
  "whom", "how", "when", "where", "why", "not", "no", "nor", "do", "does", "did", "has", "have", "had", "will",
  "would", "shall", "should", "can", "could", "may", "might", "must", "if", "then", "else", "so", "as", "from",
  "up", "about", "into", "over", "after", "before", "between", "out", "very", "just", "also",
]);
